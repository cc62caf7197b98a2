// The play scene under load: 1,000 live enemies, 1,000 hero projectiles and 1,000 experience gems
// around the hero, topped up every frame as they die, land and get collected. Prints the median
// frame cost, the heap allocations per frame once the pools are warm, the largest size each pool
// reached, and how many preference commits a minute of such play makes.
//
// The first run takes the engine's older physics paths (PhysicsWorld::legacyPaths) at 1,000 of
// each, so the figures before and after them sit side by side; then 250, 500, 1,000 and 2,000 of
// each on the current paths show how the cost grows with the crowd.
#include <benchmark/benchmark.h>

#include "CountingNew.h"
#include "PlaySetup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/hero/Hero_TakeDamage.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/projectiles/Bullet.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/pools/PoolingManager.h"
#include "core/state/SavePrefs.h"
#include "core/time/TimeGame.h"
#include "battle/damage/ObjectInit.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "platform/app/DataFolder.h"
#include "platform/prefs/Preferences.h"

namespace {

constexpr int kWarmFrames = 240;
constexpr int kMeasuredFrames = 600;

struct Load {
    const char* name;
    engine::TemplateRef source;
    std::vector<engine::Ref<engine::GameObject>> live;
    int peakCopies = 0;
};

// A point in the ring from 3 to 15 units around the hero, spread by a golden-angle walk so the
// run needs no random draws of its own.
engine::Vector3 Around(const engine::Vector3& hero, int i) {
    const float a = static_cast<float>(i) * 2.39996f;
    const float r = 3.0f + 12.0f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    return {hero.x + r * std::cos(a), hero.y + r * std::sin(a), 0.0f};
}

void TopUp(Load& load, const engine::Vector3& hero, int& counter, bool fire, int each) {
    std::erase_if(load.live, [](const engine::Ref<engine::GameObject>& o) { return !o || !o->activeInHierarchy(); });
    while (static_cast<int>(load.live.size()) < each) {
        const engine::Vector3 at = Around(hero, counter++);
        engine::GameObject* o = PoolingManager::GetObjectPooled(load.source, at);
        if (!o) return;
        if (auto* init = o->GetComponent<ObjectInit>()) init->InitObject();
        if (fire) {
            if (auto* bullet = o->GetComponent<Bullet>()) bullet->Fire(Around(hero, counter * 7));
        }
        load.live.emplace_back(*o);
    }
}

void BM_StressAroundTheHero(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_stress_prefs";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto data = platform::DataFolder::Open(folder);
    std::unique_ptr<platform::Preferences> prefs =
        data ? platform::Preferences::Open(*data) : platform::Preferences::InMemory();
    benchplay::SetUpFirstStage(*prefs);
    const bool legacy = state.range(0) != 0;
    const int each = static_cast<int>(state.range(1));
    engine::PhysicsWorld::legacyPaths = legacy;
    state.SetLabel(legacy ? "older physics paths" : "current");

    for (auto _ : state) {
        engine::Runtime rt({.headless = true, .seed = 1, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        rt.LoadSceneNow("GamePlay");
        prefs->SetFrameLoop(true);
        rt.Step(2);
        engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
        if (!hero) {
            state.SkipWithError("the play scene has no hero");
            break;
        }
        // The bench measures the crowd, not a fall and its boards.
        if (auto* intake = hero->GetComponent<Hero_TakeDamage>()) intake->isUnDead = true;
        // The wave spawner keeps its own pace; the loads below are the crowd.
        if (auto* spawner = GamePlay_SpawnEnemies::Instance.Get()) spawner->StopAllCoroutines();

        std::vector<Load> loads{{"Enemy1", engine::Templates::Get("Enemy1"), {}, 0},
                                {"Bullet", engine::Templates::Get("Bullet"), {}, 0},
                                {"ItemDiamond1", engine::Templates::Get("ItemDiamond1"), {}, 0}};
        int counter = 0;
        std::vector<double> costs;
        costs.reserve(kMeasuredFrames);
        long long allocations = 0;
        const std::uint64_t commitsBefore = prefs->LastHandOff();
        for (int frame = 0; frame < kWarmFrames + kMeasuredFrames; ++frame) {
            const engine::Vector3 at = hero->transform().position();
            for (std::size_t i = 0; i < loads.size(); ++i) TopUp(loads[i], at, counter, i == 1, each);
            // Level-up offers would pause play; the crowd keeps moving.
            TimeGame::SetTimeScalePauseGame(1.0f);
            const long long before = benchcount::allocations.load();
            benchcount::watch = frame >= kWarmFrames;
            const auto begin = std::chrono::steady_clock::now();
            rt.Step(1);
            prefs->EndFrame();
            benchcount::watch = false;
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            if (frame >= kWarmFrames) {
                costs.push_back(ms);
                allocations += benchcount::allocations.load() - before;
            }
        }
        const double minutes = (kWarmFrames + kMeasuredFrames) / 3600.0;
        std::sort(costs.begin(), costs.end());
        state.counters["median_frame_ms"] = costs.empty() ? 0.0 : costs[costs.size() / 2];
        state.counters["worst_frame_ms"] = costs.empty() ? 0.0 : costs.back();
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kMeasuredFrames;
        state.counters["pref_commits_per_min"] = static_cast<double>(prefs->LastHandOff() - commitsBefore) / minutes;
        if (PoolingManager* pools = PoolingManager::Instance.Get()) {
            for (const Load& load : loads) state.counters[std::string("peak_pool_") + load.name] = pools->CopiesMade(load.source);
        }
        prefs->SetFrameLoop(false);
    }
    engine::PhysicsWorld::legacyPaths = false;
    SavePrefs::SetStore(nullptr);
    prefs.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StressAroundTheHero)
    ->ArgNames({"legacy", "each"})
    ->Args({1, 1000})
    ->Args({0, 250})
    ->Args({0, 500})
    ->Args({0, 1000})
    ->Args({0, 2000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
