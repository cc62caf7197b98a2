#pragma once
// The gameplay random source: xoshiro128** seeded through SplitMix64, with our own range
// functions so no standard library distribution can change the sequence between builds.
// Every call takes exactly one 32-bit draw, except insideUnitCircle, which takes two.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// One stream. The gameplay one sits behind Random; visual effects make their own from an id so
// drawing never shifts the gameplay sequence.
class RandomStream {
public:
    struct State {
        uint32_t s[4];
        bool operator==(const State&) const = default;
    };

    explicit RandomStream(uint64_t seed = 0) { InitState(seed); }
    // State words are the low and high halves of two SplitMix64 outputs, in that order.
    void InitState(uint64_t seed);
    State state() const { return state_; }
    void SetState(const State& s) { state_ = s; }

    uint32_t NextU32();
    // Uniform on [a, b); b <= a gives a.
    int Range(int a, int b);
    // Uniform on the closed [a, b]: both ends can come out.
    float Range(float a, float b);
    // Uniform on [a, b): b never comes out, for percentage rolls that must never reach 100.
    float RangeHalfOpen(float a, float b);
    float value() { return Range(0.0f, 1.0f); }

    // The range formulas on one draw u, so their ends can be checked without searching for draws.
    static int IntFromDraw(uint32_t u, int a, int b);
    static float FloatFromDraw(uint32_t u, float a, float b);
    static float HalfOpenFromDraw(uint32_t u, float a, float b);
    // Uniform in the unit disc (r = sqrt(u1), angle = 2 pi u2).
    Vector2 insideUnitCircle();
    Vector2 onUnitCircle();

private:
    State state_{};
};

class Random {
public:
    static void InitState(uint64_t seed) { Stream().InitState(seed); }
    static RandomStream::State state() { return Stream().state(); }
    static void SetState(const RandomStream::State& s) { Stream().SetState(s); }
    static int Range(int a, int b) { return Stream().Range(a, b); }
    static float Range(float a, float b) { return Stream().Range(a, b); }
    static float RangeHalfOpen(float a, float b) { return Stream().RangeHalfOpen(a, b); }
    static float value() { return Stream().value(); }
    static Vector2 insideUnitCircle() { return Stream().insideUnitCircle(); }
    static Vector2 onUnitCircle() { return Stream().onUnitCircle(); }
    static RandomStream& Stream();
};

}  // namespace engine
