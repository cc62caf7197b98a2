// A hero with every generic talent at level 6 among 1,000 live enemies that are topped up as they
// fall (argument 1), against the same crowd around a hero with no talent (argument 0). Prints the median frame cost, the heap allocations per frame once the pools are warm, and
// the largest size each talent weapon's pool reached.
#include "PlayCrowd.h"
#include "PlaySetup.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "battle/run/GamePlay_Data.h"
#include "core/state/SavePrefs.h"
#include "engine/assets/Templates.h"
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
        prefs->SetFrameLoop(true);
        engine::GameObject* hero = benchplay::OpenPlay(rt, state);
        if (!hero) break;
        // Raised to 6 whatever the stage gave at its start; the first run takes none, for comparison.
        if (state.range(0) != 0) {
            for (TalentID id : kTalents) {
                while (GamePlay_Data::GetLevelTalent(id) < 6) GamePlay_Data::AddTalent(id);
            }
        }
        const std::vector<engine::TemplateRef> enemy{engine::Templates::Get("Enemy1")};
        benchplay::Crowd crowd;
        benchplay::FrameCosts costs(kWarmFrames, kMeasuredFrames);
        for (int frame = 0; frame < costs.frames(); ++frame) {
            crowd.TopUp(enemy, hero->transform().position(), kEnemies, 2.0f, 10.0f);
            costs.Step(rt, frame, [&] { prefs->EndFrame(); });
        }
        costs.Report(state);
        state.counters["enemies_topped_up"] = crowd.counter;
        benchplay::ReportPools(state, kPools);
        prefs->SetFrameLoop(false);
    }
    SavePrefs::SetStore(nullptr);
    prefs.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EveryTalentAtLevelSix)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
