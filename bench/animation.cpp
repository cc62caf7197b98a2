// Frame cost of the animation and tween phases under load: 2,000 skeletons whose attack is set
// again from its own complete callback (so entries cycle through the pool), 1,000 state animators
// with events, and 2,000 endless yoyo tweens. Prints ns per animated thing per frame and heap
// allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "CountingNew.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenModule.h"

namespace {

using namespace engine;

constexpr int kSkeletons = 2000;
constexpr int kAnimators = 1000;
constexpr int kTweens = 2000;

// Serves both kinds of animated object: skeletons reach it through the listeners added in Awake,
// state animators through OnAnimationEvent.
class Fighter : public Behaviour {
public:
    int shots = 0;
    void Awake() override {
        auto* skeleton = GetComponent<SkeletonAnimator>();
        // The turrets carry an Animator instead, so they leave here and rely on OnAnimationEvent
        // alone.
        if (!skeleton) return;
        auto& state = skeleton->state();
        state.event.AddListener(*this, [this](TrackEntry&, const SkeletonEventData&) { ++shots; });
        // The attack doesn't loop, so this restart is what keeps a skeleton busy; each one
        // replaces the track's entry from inside that entry's own callback. The lambda holds state
        // by reference, so it must not run after the skeleton is gone.
        state.complete.AddListener(*this, [&state](TrackEntry& e) {
            if (e.animationName() == "attack") state.SetAnimation(0, "attack", false);
        });
    }
    void OnAnimationEvent(const AnimationEvent& e) override {
        if (e.Is("FireEvent") || e.Is("PreludeBullet")) ++shots;
    }
};

// Supplies the skeleton and the controller, both named "bench", that the components created below
// refer to. The event names in the controller must match those tested in OnAnimationEvent, or the
// turrets' events go uncounted.
void Register() {
    AnimationAssets::AddSkeletons(ParseSkeletonData(R"({"skeletons": [{"name": "bench", "animations": [
        {"name": "attack", "duration": 0.4, "events": [{"name": "shoot", "time": 0.2}]}]}]})",
                                                    "bench"));
    AnimationAssets::AddControllers(ParseAnimatorControllers(R"({"controllers": [{"name": "bench",
        "defaultState": "attack", "states": [{"name": "attack", "length": 0.5, "loop": true, "events": [
          {"time": 0, "function": "PreludeBullet"}, {"time": 0.25, "function": "FireEvent"}]}]}]})",
                                                             "bench"));
}

// The benchmark library may call this several times while it settles on an iteration count, so
// each call builds its own runtime and scene.
void BM_AnimationAndTweens(benchmark::State& state) {
    Runtime rt;
    Register();
    for (int i = 0; i < kSkeletons; ++i) {
        // Created inactive so that Fighter's Awake waits for SetActive, when the SkeletonAnimator
        // is already attached. Otherwise its lookup would find nothing, no listener would be added
        // and the attack would play only once.
        auto& obj = GameObject::Create("Fighter", {.active = false});
        obj.AddComponent<Fighter>();
        obj.AddComponent<SkeletonAnimator>({.skeletonData = "bench", .animationName = "attack", .loop = false});
        obj.SetActive(true);
    }
    for (int i = 0; i < kAnimators; ++i) {
        auto& obj = GameObject::Create("Turret");
        obj.AddComponent<Fighter>();
        obj.AddComponent<Animator>({.controller = "bench"});
    }
    for (int i = 0; i < kTweens; ++i) {
        auto& obj = GameObject::Create("Float");
        // Minus one loops forever, so no tween finishes and the load stays constant through the
        // measurement.
        Tween::LocalMove(obj.transform(), Vector3(0, 1, 0), 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    rt.Step(120);  // warm: entry pools and lists at their size
    // Read after the warm-up, so building the scene and growing the pools stay out of the
    // per-frame figure.
    const long long before = benchcount::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        rt.Step(1);
        ++frames;
    }
    const long long allocs = benchcount::allocations.load() - before;
    const double perFrame = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    // The rate divides the thing-frames by the measured time and the invert flag flips it into
    // seconds per thing per frame: 1,000 frames of 5,000 things in 0.5 s give 100 ns.
    state.counters["ns_per_thing_frame"] = benchmark::Counter(static_cast<double>(frames) * (kSkeletons + kAnimators + kTweens),
                                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = perFrame;
    std::printf("animation: %d skeletons, %d animators, %zu tweens, %.3f heap allocations per frame\n", kSkeletons,
                kAnimators, rt.Module<TweenModule>().activeCount(), perFrame);
}
BENCHMARK(BM_AnimationAndTweens)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
