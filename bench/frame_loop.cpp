// Frame cost of the core loop: 10,000 active objects with one Update each and 10,000 running
// timed sequences. Prints ns per object per frame and heap allocations per frame once warm.
#include <benchmark/benchmark.h>

// The counting operator new below pairs with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/sequence/FramePool.h"
#include "engine/time/Time.h"

namespace {

// Global count of heap allocations, raised by the replaced new operators below, which serve the
// whole process. Relaxed order is enough because only the total matters and no other data is
// published through it. The benchmark takes the difference between two readings, so what start-up
// allocated drops out.
std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null without having failed, so a request for zero bytes asks for one,
    // and null then means failure alone.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

class Mover : public Behaviour {
public:
    float x = 0.0f;
    int ticks = 0;
    void Update() override { x += Time::deltaTime() * 0.5f; }
    void Start() override { StartCoroutine(IETick()); }

private:
    // Never finishes, so each Mover keeps one sequence running for the whole measure. Movers with
    // an even creation index resume every frame, the odd ones after a quarter of a second, which
    // mixes both kinds of wait.
    Routine IETick() {
        for (;;) {
            if ((creationIndex() & 1) == 0) {
                co_await NextFrame();
            } else {
                co_await WaitForSeconds(0.25f);
            }
            ++ticks;
        }
    }
};

constexpr int kObjects = 10000;

void BM_FrameLoop(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < kObjects; ++i) GameObject::Create("Mover").AddComponent<Mover>();
    rt.Step(120);  // warm: every Start run, pools and lists at their size
    long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        rt.Step(1);
        ++frames;
    }
    // Read before the counters and the printing below, whose own allocations would otherwise be
    // charged to the frames.
    long long allocs = allocations.load() - before;
    // A rate divides by the elapsed time and the invert flag flips it into time per object and
    // frame: 100 frames of 10,000 objects in 0.5 s give 2,000,000 a second, shown as 500n.
    state.counters["ns_per_object_frame"] =
        benchmark::Counter(static_cast<double>(frames) * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    std::printf("frame_loop: %d objects, %zu running sequences, %.3f heap allocations per frame\n", kObjects,
                rt.sequences().runningCount(), frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0);
    for (int k = 0; k < FramePool::kClasses; ++k) {
        auto s = FramePool::Stats(k);
        if (s.peak) std::printf("frame_loop: routine frames of %zu bytes: peak %zu of %zu\n", s.blockSize, s.peak, s.capacity);
    }
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
