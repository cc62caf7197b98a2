// The cost of preference traffic on the main thread: a write inside the frame loop with the
// per-frame hand-off, a read, and the hand-off itself. Prints figures; sets no threshold.
#include "platform/prefs/Preferences.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Gives each benchmark a private preference folder holding key0 to key999, handed off and flushed
// before any timing starts. The benchmarks then time writes, reads, frame hand-offs or opening in
// their loops, and leave the final hand-off and flush outside them. The destructor lets go of the
// preferences before it deletes the folder under them.
struct Store {
    std::filesystem::path dir;
    std::unique_ptr<platform::Preferences> prefs;

    Store() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
        // buffer.
        dir = ::mkdtemp(pattern.data());
        prefs = platform::Preferences::Open(*platform::DataFolder::Open(dir));
        prefs->SetFrameLoop(true);
        for (int i = 0; i < 1000; ++i) prefs->SetInt("key" + std::to_string(i), i);
        prefs->EndFrame();
        prefs->Flush();
    }
    ~Store() {
        prefs.reset();
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the destructor.
        std::filesystem::remove_all(dir, ec);
    }
};

// One write per frame of an existing key, then the frame's hand-off to the writer thread.
void BM_SetIntWithFrameHandOff(benchmark::State& state) {
    Store store;
    std::int64_t v = 0;
    for (auto _ : state) {
        store.prefs->SetInt("key500", ++v);
        store.prefs->EndFrame();
    }
    store.prefs->Flush();
}
BENCHMARK(BM_SetIntWithFrameHandOff);

void BM_SetIntInsideAFrame(benchmark::State& state) {
    Store store;
    std::int64_t v = 0;
    // The value changes with every write, and all writes fall in one frame: EndFrame runs only
    // after the loop, so the hand-off is not in the figure.
    for (auto _ : state) store.prefs->SetInt("key500", ++v);
    store.prefs->EndFrame();
    store.prefs->Flush();
}
BENCHMARK(BM_SetIntInsideAFrame);

void BM_SetShortString(benchmark::State& state) {
    Store store;
    int v = 0;
    for (auto _ : state) store.prefs->SetString("name", (++v & 1) ? "short-a" : "short-b");
    store.prefs->EndFrame();
    store.prefs->Flush();
}
BENCHMARK(BM_SetShortString);

void BM_GetInt(benchmark::State& state) {
    Store store;
    // DoNotOptimize keeps the compiler from dropping a read whose result nobody uses.
    for (auto _ : state) benchmark::DoNotOptimize(store.prefs->GetInt("key500", 0));
}
BENCHMARK(BM_GetInt);

void BM_EndFrameWith100ChangedKeys(benchmark::State& state) {
    Store store;
    std::int64_t v = 0;
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("key" + std::to_string(i));
    for (auto _ : state) {
        state.PauseTiming();
        ++v;
        // Setting the 100 keys happens with the timer paused, so only the hand-off of the batch is
        // timed.
        for (auto& k : keys) store.prefs->SetInt(k, v);
        state.ResumeTiming();
        store.prefs->EndFrame();
    }
    store.prefs->Flush();
}
BENCHMARK(BM_EndFrameWith100ChangedKeys);

void BM_Open5000Keys(benchmark::State& state) {
    Store store;
    store.prefs->SetFrameLoop(true);
    for (int i = 0; i < 5000; ++i) store.prefs->SetInt("big" + std::to_string(i), i);
    store.prefs->EndFrame();
    store.prefs->Flush();
    // Closed before the loop, so each timed pass opens a folder of 6,000 keys: the 1,000 from
    // Store and these 5,000. Closing the opened preferences at the end of a pass is timed too.
    store.prefs.reset();
    for (auto _ : state) {
        auto prefs = platform::Preferences::Open(*platform::DataFolder::Open(store.dir));
        benchmark::DoNotOptimize(prefs->GetInt("big1", 0));
    }
}
BENCHMARK(BM_Open5000Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
