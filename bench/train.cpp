// The play scene with a full train: 30 cars of every kind hitched behind the hero, their weapons
// firing, the dog's wolves and a pet wolf fighting, among 1,000 live enemies topped up as they
// fall, while the hero walks a circle so the trail keeps moving. Prints the median frame cost,
// what the trail lookups of all cars cost per frame, and the heap allocations per frame once the
// pools are warm.
#include <benchmark/benchmark.h>

#include "CountingNew.h"
#include "PlaySetup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "arsenal/vehicles/VehicleSpawner.h"
#include "arsenal/vehicles/Vehicle_Charge.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "battle/hero/Knot_Body.h"
#include "battle/hero/Knot_Head.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/VehicleDatabase.h"
#include "core/time/TimeGame.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "platform/prefs/Preferences.h"

namespace {

constexpr int kCars = 30;
constexpr int kEnemies = 1000;
constexpr int kWarmFrames = 600;
constexpr int kMeasuredFrames = 600;

engine::Vector3 Around(const engine::Vector3& hero, int i) {
    const float a = static_cast<float>(i) * 2.39996f;
    const float r = 3.0f + 12.0f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    return {hero.x + r * std::cos(a), hero.y + r * std::sin(a), 0.0f};
}

void BM_TrainAmongACrowd(benchmark::State& state) {
    std::unique_ptr<platform::Preferences> prefs = platform::Preferences::InMemory();
    benchplay::SetUpFirstStage(*prefs);
    for (auto _ : state) {
        engine::Runtime rt({.headless = true, .seed = 1, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        rt.LoadSceneNow("GamePlay");
        rt.Step(2);
        engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
        Knot_Head* head = hero ? hero->GetComponent<Knot_Head>() : nullptr;
        if (!head) {
            state.SkipWithError("the play scene has no hero with a train head");
            break;
        }
        if (auto* intake = hero->GetComponent<Hero_TakeDamage>()) intake->isUnDead = true;
        if (auto* spawner = GamePlay_SpawnEnemies::Instance.Get()) spawner->StopAllCoroutines();
        if (auto* parking = VehicleSpawner::Instance.Get()) parking->StopAllCoroutines();

        // Every kind in turn, hitched the way a finished charge hitches it.
        const std::vector<VehicleDatabase*>& tables = ResourcesData::GetVehicleDatabases();
        for (int i = 0; i < kCars && !tables.empty(); ++i) {
            engine::GameObject* car = PoolingManager::GetObjectPooled(tables[static_cast<std::size_t>(i) % tables.size()]->GetSource(),
                                                                      hero->transform().position());
            auto* charge = car ? car->GetComponent<Vehicle_Charge>() : nullptr;
            if (!charge) continue;
            charge->Init();
            charge->hero = head;
            charge->t = charge->timeLoad;
        }
        rt.Step(1);
        // A pet of its own, besides the wolves the dog cars call up.
        if (engine::GameObject* pet = PoolingManager::GetObjectPooled(engine::Templates::Get("PetWolf"), hero->transform().position())) {
            pet->GetComponent<Hero_Data>()->database = ResourcesData::GetHeroDatabase(HeroID::hero2);
            pet->GetComponent<ObjectInit>()->InitObject();
        }

        const engine::TemplateRef enemy = engine::Templates::Get("Enemy1");
        std::vector<engine::Ref<engine::GameObject>> live;
        int counter = 0;
        std::vector<double> costs;
        std::vector<double> lookups;
        costs.reserve(kMeasuredFrames);
        lookups.reserve(kMeasuredFrames);
        long long allocations = 0;
        engine::Vector3 probe;
        for (int frame = 0; frame < kWarmFrames + kMeasuredFrames; ++frame) {
            const float a = static_cast<float>(frame) * 0.01f;
            hero->transform().SetPosition({6.0f * std::cos(a), 6.0f * std::sin(a), 0.0f});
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
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            const long long after = benchcount::allocations.load();
            // The cars' own lookups, once more outside the frame, to see their share of it.
            const auto lookBegin = std::chrono::steady_clock::now();
            for (const auto& knot : head->GetKnots()) {
                if (const Knot_Body* body = knot.Get()) probe = probe + GameExtension::GetPositionAtDistance(head->points, body->distance);
            }
            const double lookMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lookBegin).count();
            if (frame >= kWarmFrames) {
                costs.push_back(ms);
                lookups.push_back(lookMs);
                allocations += after - before;
            }
        }
        benchmark::DoNotOptimize(probe);
        std::sort(costs.begin(), costs.end());
        std::sort(lookups.begin(), lookups.end());
        state.counters["cars"] = head->countKnot();
        state.counters["trail_points"] = static_cast<double>(head->points.size());
        state.counters["median_frame_ms"] = costs.empty() ? 0.0 : costs[costs.size() / 2];
        state.counters["worst_frame_ms"] = costs.empty() ? 0.0 : costs.back();
        state.counters["trail_lookups_us"] = lookups.empty() ? 0.0 : 1000.0 * lookups[lookups.size() / 2];
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kMeasuredFrames;
    }
    SavePrefs::SetStore(nullptr);
}
BENCHMARK(BM_TrainAmongACrowd)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
