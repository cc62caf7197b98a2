// The play scene with a full train: 30 cars of every kind hitched behind the hero, their weapons
// firing, the dog's wolves and a pet wolf fighting, among 1,000 live enemies topped up as they
// fall, while the hero walks a circle so the trail keeps moving. Prints the median frame cost,
// what the trail lookups of all cars cost per frame, and the heap allocations per frame once the
// pools are warm.
#include "PlayCrowd.h"
#include "PlaySetup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "arsenal/vehicles/VehicleSpawner.h"
#include "arsenal/vehicles/Vehicle_Charge.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Knot_Body.h"
#include "battle/hero/Knot_Head.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/VehicleDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/runtime/Runtime.h"
#include "platform/prefs/Preferences.h"

namespace {

constexpr int kCars = 30;
constexpr int kEnemies = 1000;
constexpr int kWarmFrames = 600;
constexpr int kMeasuredFrames = 600;

void BM_TrainAmongACrowd(benchmark::State& state) {
    std::unique_ptr<platform::Preferences> prefs = platform::Preferences::InMemory();
    benchplay::SetUpFirstStage(*prefs);
    for (auto _ : state) {
        engine::Runtime rt({.headless = true, .seed = 1, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        engine::GameObject* hero = benchplay::OpenPlay(rt, state);
        if (!hero) break;
        Knot_Head* head = hero->GetComponent<Knot_Head>();
        if (!head) {
            state.SkipWithError("the play scene has no hero with a train head");
            break;
        }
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

        const std::vector<engine::TemplateRef> enemy{engine::Templates::Get("Enemy1")};
        benchplay::Crowd crowd;
        benchplay::FrameCosts costs(kWarmFrames, kMeasuredFrames);
        std::vector<double> lookups;
        lookups.reserve(kMeasuredFrames);
        engine::Vector3 probe;
        for (int frame = 0; frame < costs.frames(); ++frame) {
            const float a = static_cast<float>(frame) * 0.01f;
            hero->transform().SetPosition({6.0f * std::cos(a), 6.0f * std::sin(a), 0.0f});
            crowd.TopUp(enemy, hero->transform().position(), kEnemies, 3.0f, 12.0f);
            costs.Step(rt, frame);
            // The cars' own lookups, once more outside the frame, to see their share of it.
            const auto lookBegin = std::chrono::steady_clock::now();
            for (const auto& knot : head->GetKnots()) {
                if (const Knot_Body* body = knot.Get()) probe = probe + GameExtension::GetPositionAtDistance(head->points(), body->distance);
            }
            const double lookMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lookBegin).count();
            if (frame >= kWarmFrames) lookups.push_back(lookMs);
        }
        benchmark::DoNotOptimize(probe);
        std::sort(lookups.begin(), lookups.end());
        state.counters["cars"] = head->countKnot();
        state.counters["trail_points"] = static_cast<double>(head->points().size());
        costs.Report(state);
        state.counters["trail_lookups_us"] = lookups.empty() ? 0.0 : 1000.0 * lookups[lookups.size() / 2];
    }
    SavePrefs::SetStore(nullptr);
}
BENCHMARK(BM_TrainAmongACrowd)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
