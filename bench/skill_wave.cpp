// A late-stage wave at its worst: 500 skill enemies (ring volleys, towers lobbing magic balls,
// suicide blasts) around the hero of stage 10 at very hard, topped up as they fall, with boss 12
// in the middle laying fire, calling rings of enemies, throwing debris turrets and firing its
// laser. Prints the median and worst frame cost and the heap allocations per frame once the pools
// are warm.
#include <benchmark/benchmark.h>

#include "CountingNew.h"
#include "PlaySetup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/pools/PoolingManager.h"
#include "core/time/TimeGame.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "platform/prefs/Preferences.h"

namespace {

constexpr int kCrowd = 500;
// Long enough for the towers' 20-second poison pools to reach their steady number.
constexpr int kWarmFrames = 1500;
constexpr int kMeasuredFrames = 600;

// A point 4 to 14 units from the hero by a golden-angle walk, so the run draws nothing of its own.
engine::Vector3 Around(const engine::Vector3& hero, int i) {
    const float a = static_cast<float>(i) * 2.39996f;
    const float r = 4.0f + 10.0f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    return {hero.x + r * std::cos(a), hero.y + r * std::sin(a), 0.0f};
}

void BM_SkillWaveWithABeamBoss(benchmark::State& state) {
    std::unique_ptr<platform::Preferences> prefs = platform::Preferences::InMemory();
    benchplay::SetUpFirstStage(*prefs);
    GameSetup::stageSelected = 10;
    GameSetup::gameLevel = GameLevel::veryhard;

    for (auto _ : state) {
        engine::Runtime rt({.headless = true, .seed = 1, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        rt.LoadSceneNow("GamePlay");
        rt.Step(2);
        engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
        if (!hero) {
            state.SkipWithError("the play scene has no hero");
            break;
        }
        if (auto* intake = hero->GetComponent<Hero_TakeDamage>()) intake->isUnDead = true;
        if (auto* spawner = GamePlay_SpawnEnemies::Instance.Get()) spawner->StopAllCoroutines();

        const std::vector<engine::TemplateRef> kinds{engine::Templates::Get("EnemyRing"), engine::Templates::Get("EnemyTower"),
                                                     engine::Templates::Get("EnemySuicide")};
        if (engine::GameObject* boss = PoolingManager::GetObjectPooled(engine::Templates::Get("Boss12"), hero->transform().position() +
                                                                                                          engine::Vector3(0, 5, 0))) {
            if (auto* init = boss->GetComponent<ObjectInit>()) init->InitObject();
        }
        std::vector<engine::Ref<engine::GameObject>> live;
        live.reserve(kCrowd * 2);
        int counter = 0;
        std::vector<double> costs;
        costs.reserve(kMeasuredFrames);
        long long allocations = 0;
        for (int frame = 0; frame < kWarmFrames + kMeasuredFrames; ++frame) {
            std::erase_if(live, [](const engine::Ref<engine::GameObject>& o) { return !o || !o->activeInHierarchy(); });
            const engine::Vector3 at = hero->transform().position();
            while (static_cast<int>(live.size()) < kCrowd) {
                const engine::TemplateRef& kind = kinds[static_cast<std::size_t>(counter % 3)];
                engine::GameObject* o = PoolingManager::GetObjectPooled(kind, Around(at, counter++));
                if (!o) break;
                if (auto* init = o->GetComponent<ObjectInit>()) init->InitObject();
                live.emplace_back(*o);
            }
            TimeGame::SetTimeScalePauseGame(1.0f);
            const long long before = benchcount::allocations.load();
            const auto begin = std::chrono::steady_clock::now();
            rt.Step(1);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            if (frame >= kWarmFrames) {
                costs.push_back(ms);
                allocations += benchcount::allocations.load() - before;
            }
        }
        std::sort(costs.begin(), costs.end());
        state.counters["median_frame_ms"] = costs.empty() ? 0.0 : costs[costs.size() / 2];
        state.counters["worst_frame_ms"] = costs.empty() ? 0.0 : costs.back();
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kMeasuredFrames;
        if (PoolingManager* pools = PoolingManager::Instance.Get()) {
            for (const char* name : {"EnemyRing", "EnemyTower", "EnemySuicide", "BulletEnemy", "BallMagic", "PoisonPool", "FirePatch"}) {
                state.counters[std::string("peak_pool_") + name] = pools->CopiesMade(engine::Templates::Get(name));
            }
        }
    }
    GameSetup::stageSelected = 1;
    GameSetup::gameLevel = GameLevel::normal;
    SavePrefs::SetStore(nullptr);
}
BENCHMARK(BM_SkillWaveWithABeamBoss)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
