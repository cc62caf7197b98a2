/*
 * Builds an identifier by filling 16 bytes from the first source that works, stamping the version
 * and variant bits, and printing the bytes as hex. getrandom comes first, then /dev/urandom, then
 * the clock. A source that succeeds fills the whole buffer, so bytes left by a failed attempt do
 * not matter.
 */
#include "engine/text/Guid.h"

#include "engine/log/Log.h"

#include <sys/random.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <span>

namespace engine {
namespace {

bool FromGetrandom(std::span<std::uint8_t> out) {
    std::size_t filled = 0;
    while (filled < out.size()) {
        // getrandom may return fewer bytes than asked for, so each pass requests the remainder; a
        // call interrupted by a signal is repeated.
        const ssize_t n = getrandom(out.data() + filled, out.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        filled += static_cast<std::size_t>(n);
    }
    return true;
}

bool FromUrandom(std::span<std::uint8_t> out) {
    std::FILE* file = std::fopen("/dev/urandom", "rb");
    if (!file) return false;
    const bool ok = std::fread(out.data(), 1, out.size(), file) == out.size();
    std::fclose(file);
    return ok;
}

// Only when the system has no random source at all: still distinct within the process and
// unlikely to collide across runs, though not unpredictable.
void FromClock(std::span<std::uint8_t> out) {
    static std::atomic<std::uint64_t> counter{0};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t state = static_cast<std::uint64_t>(now.tv_sec) * 1000000000ull + static_cast<std::uint64_t>(now.tv_nsec);
    // The counter changes the seed even when two calls read the same clock value.
    state ^= ++counter * 0x9E3779B97F4A7C15ull;
    for (auto& byte : out) {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        byte = static_cast<std::uint8_t>(z ^ (z >> 31));
    }
}

}  // namespace

std::string NewGuidHex() {
    std::array<std::uint8_t, 16> bytes{};
    if (!FromGetrandom(bytes) && !FromUrandom(bytes)) {
        LogErrorOnce("guid-random", "No operating-system random source; identifiers fall back to the clock");
        FromClock(bytes);
    }
    // The low four bits stay and the high four become 4: 0xAB turns into 0x4B, so the 13th hex
    // digit is '4'.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become binary 10, so the 17th hex digit is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

}  // namespace engine
