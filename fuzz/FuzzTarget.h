#pragma once
// A fuzz target's entry point, built two ways from one body: as libFuzzer's entry in the fuzz
// build (scripts/fuzz), and as a named function that the normal test build calls on every file
// of the committed corpus and regressions, so g++ checks them on each test run as well.
//
//   FUZZ_TARGET(daytime_reply) { ... FUZZ_CHECK(property); return 0; }
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#ifdef GAME_FUZZ_REPLAY
#define FUZZ_TARGET(name) int FuzzTarget_##name(const std::uint8_t* data, std::size_t size)
#else
#define FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#endif

namespace fuzz {

// A broken property. Under libFuzzer it aborts, so the input is kept as a crash; in the replay
// test it throws, so the test names the file.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    const std::string text = std::string(file) + ":" + std::to_string(line) + ": property broken: " + what;
#ifdef GAME_FUZZ_REPLAY
    throw std::runtime_error(text);
#else
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
#endif
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

#define FUZZ_CHECK(cond)                                        \
    do {                                                        \
        if (!(cond)) ::fuzz::Fail(#cond, __FILE__, __LINE__);   \
    } while (0)
