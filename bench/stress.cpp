// The play scene under load: 1,000 live enemies, 1,000 hero projectiles and 1,000 experience gems
// around the hero, topped up every frame as they die, land and get collected. Prints the median
// frame cost, what Box2D's own step took of it (box2d_step_ms, and the median of the frame less
// that step, frame_minus_box2d_ms), the worst frame, the heap allocations per frame once the pools
// are warm, the largest size each pool reached, how many preference commits a minute of such play
// makes, and the pairs the physics carries (Box2D's contacts, the touching pairs the engine
// follows, the trigger candidates kept). The few costliest frames of each run are listed on the
// error stream with what they did.
//
// Before the measure the bench warms the pools to what the load will ask of them (PoolWarmer), so
// the allocations are those of play with warm pools; the frames in which a pool still grew are
// counted apart. The shots are all fired in the first frame and fly alike, so those that hit
// nothing come back together, about every 87 frames: the list of the worst frames names such a
// volley where it falls.
//
// The first run takes the engine's older physics paths (PhysicsWorld::legacyPaths) at 1,000 of
// each, so the figures before and after them sit side by side; then 250, 500, 1,000 and 2,000 of
// each on the current paths show how the cost grows with the crowd, and a last run at 1,000 starts
// cold, as the bench did before it warmed its pools. Those loads are topped up in one ring, 3 to
// 15 units round the hero, so a larger crowd is a denser one, and the pairs among it grow with the
// square of its size. A second table tops them up in a ring that widens with the crowd, at the
// density of 1,000 in the fixed ring, to show the growth with the crowd alone.
#include "PlayCrowd.h"
#include "PlaySetup.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/projectiles/Bullet.h"
#include "core/state/SavePrefs.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "platform/app/DataFolder.h"
#include "platform/prefs/Preferences.h"

namespace {

constexpr int kWarmFrames = 240;
constexpr int kMeasuredFrames = 600;
constexpr float kInner = 3.0f;
constexpr float kWidth = 12.0f;
constexpr int kRingCrowd = 1000;  // the crowd whose density the widening ring keeps

// The ring's width for `each` of every load at the density of kRingCrowd in the fixed ring.
float EvenWidth(int each) {
    const float outer = kInner + kWidth;
    const float area = (outer * outer - kInner * kInner) * static_cast<float>(each) / kRingCrowd;
    return std::sqrt(kInner * kInner + area) - kInner;
}

// The headroom over the copies each pool is expected to need over the measure, when the bench
// warms the pools (see PoolWarmer).
constexpr float kPoolHeadroom = 1.25f;

// A warm start warms the pools before the measure; a cold one is the bench as it ran before, for
// the figures before and after it.
void RunStress(benchmark::State& state, const std::string& title, int each, float width, bool warmStart) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_stress_prefs";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto data = platform::DataFolder::Open(folder);
    std::unique_ptr<platform::Preferences> prefs =
        data ? platform::Preferences::Open(*data) : platform::Preferences::InMemory();
    benchplay::SetUpFirstStage(*prefs);
    state.SetLabel(engine::PhysicsWorld::legacyPaths ? "older physics paths" : "current");

    for (auto _ : state) {
        engine::Runtime rt({.headless = true, .seed = 1, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        prefs->SetFrameLoop(true);
        engine::GameObject* hero = benchplay::OpenPlay(rt, state);
        if (!hero) break;

        const std::vector<engine::TemplateRef> enemy{engine::Templates::Get("Enemy1")};
        const std::vector<engine::TemplateRef> shot{engine::Templates::Get("Bullet")};
        const std::vector<engine::TemplateRef> gem{engine::Templates::Get("ItemDiamond1")};
        // The three loads walk one ring between them, so none is placed on top of another.
        benchplay::Crowd enemies, shots, gems;
        int counter = 0;
        auto topUp = [&](benchplay::Crowd& crowd, const std::vector<engine::TemplateRef>& kind, const engine::Vector3& at) {
            crowd.counter = counter;
            crowd.TopUp(kind, at, each, kInner, width);
            counter = crowd.counter;
        };
        benchplay::FrameCosts frames(kWarmFrames, kMeasuredFrames);
        benchplay::PoolWarmer warmer;
        engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
        double contacts = 0.0, touching = 0.0, candidates = 0.0;
        const std::uint64_t commitsBefore = prefs->LastHandOff();
        for (int frame = 0; frame < frames.frames(); ++frame) {
            if (warmStart && frame == kWarmFrames / 2) warmer.Mark();
            if (warmStart && frame == kWarmFrames) {
                warmer.Warm(rt, static_cast<float>(kMeasuredFrames) / (kWarmFrames - kWarmFrames / 2), kPoolHeadroom,
                            {enemy[0], shot[0]});
            }
            const engine::Vector3 at = hero->transform().position();
            topUp(enemies, enemy, at);
            // Each shot is fired as it comes out of the pool, at a point of the ring drawn after
            // its own.
            shots.TopUp(shot, at, 0, kInner, width);  // lets go of the shots that are gone
            int fired = 0;
            for (std::size_t have = shots.live.size(); have < static_cast<std::size_t>(each); have = shots.live.size()) {
                shots.counter = counter;
                shots.TopUp(shot, at, static_cast<int>(have) + 1, kInner, width);
                counter = shots.counter;
                if (shots.live.size() <= have) break;
                if (auto* bullet = shots.live.back()->GetComponent<Bullet>()) {
                    bullet->Fire(benchplay::Around(at, counter * 7, kInner, width));
                    ++fired;
                }
            }
            topUp(gems, gem, at);
            const std::uint64_t handOffs = prefs->LastHandOff();
            frames.Step(rt, frame, [&] { prefs->EndFrame(); });
            if (prefs->LastHandOff() != handOffs) frames.NoteLast(frame, "preference commit");
            if (fired >= each / 4) frames.NoteLast(frame, "a volley of " + std::to_string(fired) + " shots");
            if (frame >= kWarmFrames) {
                contacts += world.contactCount();
                touching += static_cast<double>(world.touchingPairCount());
                candidates += static_cast<double>(world.triggerCandidateCount());
            }
        }
        frames.Report(state, title);
        const double minutes = frames.frames() / 3600.0;
        state.counters["pref_commits_per_min"] = static_cast<double>(prefs->LastHandOff() - commitsBefore) / minutes;
        state.counters["box2d_contacts"] = contacts / kMeasuredFrames;
        state.counters["touching_pairs"] = touching / kMeasuredFrames;
        state.counters["trigger_candidates"] = candidates / kMeasuredFrames;
        benchplay::ReportPools(state, {"Enemy1", "Bullet", "ItemDiamond1"});
        prefs->SetFrameLoop(false);
    }
    SavePrefs::SetStore(nullptr);
    prefs.reset();
    std::filesystem::remove_all(folder);
}

void BM_StressAroundTheHero(benchmark::State& state) {
    engine::PhysicsWorld::legacyPaths = state.range(0) != 0;
    const int each = static_cast<int>(state.range(1));
    const bool warm = state.range(2) != 0;
    RunStress(state,
              "around the hero, each " + std::to_string(each) + (engine::PhysicsWorld::legacyPaths ? ", older paths" : "") +
                  (warm ? "" : ", cold start"),
              each, kWidth, warm);
    engine::PhysicsWorld::legacyPaths = false;
}
// The last row starts cold: its pools grow into the load during the measure, as they did before
// the bench warmed them.
BENCHMARK(BM_StressAroundTheHero)
    ->ArgNames({"legacy", "each", "warm_start"})
    ->Args({1, 1000, 1})
    ->Args({0, 250, 1})
    ->Args({0, 500, 1})
    ->Args({0, 1000, 1})
    ->Args({0, 2000, 1})
    ->Args({0, 1000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same loads in a ring whose area grows with them: each size at one density.
void BM_StressAtEvenDensity(benchmark::State& state) {
    const int each = static_cast<int>(state.range(0));
    state.counters["ring_outer"] = kInner + EvenWidth(each);
    RunStress(state, "even density, each " + std::to_string(each), each, EvenWidth(each), true);
}
BENCHMARK(BM_StressAtEvenDensity)->ArgName("each")->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
