// A hero with every generic talent at level 6 among 1,000 live enemies that are topped up as they
// fall (argument 1), against the same crowd around a hero with no talent (argument 0). Prints the median frame cost, the heap allocations per frame once the pools are warm, and
// the largest size each talent weapon's pool reached.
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

#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/pools/PoolingManager.h"
#include "core/state/SavePrefs.h"
#include "core/time/TimeGame.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "platform/app/DataFolder.h"
#include "platform/prefs/Preferences.h"

namespace {

constexpr int kEnemies = 1000;
constexpr int kWarmFrames = 600;
constexpr int kMeasuredFrames = 600;

constexpr TalentID kTalents[] = {
    TalentID::sawBlade,    TalentID::axe,          TalentID::laserVortex, TalentID::magnetic,
    TalentID::drillShot,   TalentID::rocket,       TalentID::oilBottle,   TalentID::mines,
    TalentID::lightning,   TalentID::laser,        TalentID::blackHole,   TalentID::earthquake,
    TalentID::slashVortex, TalentID::energyDrink,  TalentID::healthByTime, TalentID::breakHpLimit,
    TalentID::missile,     TalentID::penetrating,  TalentID::funkySpike,  TalentID::energyCube,
    TalentID::bracer,      TalentID::percentageCrit};

constexpr const char* kPools[] = {"TalentDrillSuper", "TalentRocketSuper", "TalentRocketBlast", "TalentOilBottle",
                                  "TalentOilFire",    "TalentMine",        "TalentMineBlast",   "TalentLightningSuper",
                                  "TalentLaser",      "TalentBlackHole",   "TalentQuake",       "TalentMissile",
                                  "TalentMissileBlast", "Bullet",          "TalentFunkySpikeSuper", "TalentFunkyBullet",
                                  "HitEffect"};

engine::Vector3 Around(const engine::Vector3& hero, int i) {
    const float a = static_cast<float>(i) * 2.39996f;
    const float r = 2.0f + 10.0f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    return {hero.x + r * std::cos(a), hero.y + r * std::sin(a), 0.0f};
}

void BM_EveryTalentAtLevelSix(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_talents_prefs";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto data = platform::DataFolder::Open(folder);
    std::unique_ptr<platform::Preferences> prefs =
        data ? platform::Preferences::Open(*data) : platform::Preferences::InMemory();
    benchplay::SetUpFirstStage(*prefs);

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
        if (auto* intake = hero->GetComponent<Hero_TakeDamage>()) intake->isUnDead = true;
        if (auto* spawner = GamePlay_SpawnEnemies::Instance.Get()) spawner->StopAllCoroutines();
        // Raised to 6 whatever the stage gave at its start; the first run takes none, for comparison.
        if (state.range(0) != 0) {
            for (TalentID id : kTalents) {
                while (GamePlay_Data::GetLevelTalent(id) < 6) GamePlay_Data::AddTalent(id);
            }
        }
        const engine::TemplateRef enemy = engine::Templates::Get("Enemy1");
        std::vector<engine::Ref<engine::GameObject>> live;
        int counter = 0;
        std::vector<double> costs;
        costs.reserve(kMeasuredFrames);
        long long allocations = 0;
        for (int frame = 0; frame < kWarmFrames + kMeasuredFrames; ++frame) {
            const engine::Vector3 at = hero->transform().position();
            std::erase_if(live, [](const engine::Ref<engine::GameObject>& o) { return !o || !o->activeInHierarchy(); });
            while (static_cast<int>(live.size()) < kEnemies) {
                engine::GameObject* o = PoolingManager::GetObjectPooled(enemy, Around(at, counter++));
                if (!o) break;
                if (auto* init = o->GetComponent<ObjectInit>()) init->InitObject();
                live.emplace_back(*o);
            }
            TimeGame::SetTimeScalePauseGame(1.0f);
            const long long before = benchcount::allocations.load();
            const auto begin = std::chrono::steady_clock::now();
            rt.Step(1);
            prefs->EndFrame();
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
        state.counters["enemies_topped_up"] = counter;
        if (PoolingManager* pools = PoolingManager::Instance.Get()) {
            for (const char* name : kPools) {
                state.counters[std::string("peak_pool_") + name] = pools->CopiesMade(engine::Templates::Get(name));
            }
        }
        prefs->SetFrameLoop(false);
    }
    SavePrefs::SetStore(nullptr);
    prefs.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EveryTalentAtLevelSix)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
