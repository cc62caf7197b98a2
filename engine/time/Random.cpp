/*
 * Generates 32-bit draws from four state words and maps each draw to a range by a fixed formula.
 * The Range functions only feed NextU32 into the static formulas, so equal state and equal calls
 * give equal results.
 */
#include "engine/time/Random.h"

#include <cmath>

namespace engine {
namespace {

// Advances x in place, so two calls in a row on the same x give different words.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// k must be 1 to 31; at 0 the right shift would be by 32, which is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// 24 bits of u as a float fraction over the given denominator; exact in single precision.
float Fraction24(uint32_t u, float denominator) { return static_cast<float>(u >> 8) / denominator; }

}  // namespace

void RandomStream::InitState(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix64(x);
    uint64_t b = SplitMix64(x);
    state_.s[0] = static_cast<uint32_t>(a);
    state_.s[1] = static_cast<uint32_t>(a >> 32);
    state_.s[2] = static_cast<uint32_t>(b);
    state_.s[3] = static_cast<uint32_t>(b >> 32);
    if ((state_.s[0] | state_.s[1] | state_.s[2] | state_.s[3]) == 0) state_.s[0] = 1;  // all-zero never leaves 0
}

uint32_t RandomStream::NextU32() {
    uint32_t* s = state_.s;
    uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int RandomStream::IntFromDraw(uint32_t u, int a, int b) {
    if (b <= a) return a;
    // Widened to 64 bits because b - a can overflow int. The high half of u * span is the offset:
    // u = 0x80000000 on [0, 10) gives 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>((static_cast<uint64_t>(u) * span) >> 32));
}

// The largest 24-bit value equals the denominator, so the fraction can be exactly 1.
float RandomStream::FloatFromDraw(uint32_t u, float a, float b) { return a + (b - a) * Fraction24(u, 16777215.0f); }

float RandomStream::HalfOpenFromDraw(uint32_t u, float a, float b) {
    float r = a + (b - a) * Fraction24(u, 16777216.0f);
    // The fraction stays below 1, but the sum can still round up to b.
    if (b > a && r >= b) r = std::nextafter(b, a);
    return r;
}

int RandomStream::Range(int a, int b) { return IntFromDraw(NextU32(), a, b); }
float RandomStream::Range(float a, float b) { return FloatFromDraw(NextU32(), a, b); }
float RandomStream::RangeHalfOpen(float a, float b) { return HalfOpenFromDraw(NextU32(), a, b); }

Vector2 RandomStream::insideUnitCircle() {
    float r = std::sqrt(Fraction24(NextU32(), 16777215.0f));
    // Dividing by 2^24 keeps the angle fraction below 1, so angle 0 is not drawn a second time as
    // a full turn.
    float theta = 2.0f * Mathf::PI * Fraction24(NextU32(), 16777216.0f);
    return {r * std::cos(theta), r * std::sin(theta)};
}

Vector2 RandomStream::onUnitCircle() {
    float theta = 2.0f * Mathf::PI * Fraction24(NextU32(), 16777216.0f);
    return {std::cos(theta), std::sin(theta)};
}

RandomStream& Random::Stream() {
    static RandomStream stream(0);
    return stream;
}

}  // namespace engine
