// A late-stage wave at its worst: 500 skill enemies (ring volleys, towers lobbing magic balls,
// suicide blasts) around the hero of stage 10 at very hard, topped up as they fall, with boss 12
// in the middle laying fire, calling rings of enemies, throwing debris turrets and firing its
// laser. Prints the median and worst frame cost and the heap allocations per frame once the pools
// are warm.
#include "PlayCrowd.h"
#include "PlaySetup.h"

#include <memory>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/runtime/Runtime.h"
#include "platform/prefs/Preferences.h"

namespace {

constexpr int kCrowd = 500;
// Long enough for the towers' 20-second poison pools to reach their steady number.
constexpr int kWarmFrames = 1500;
constexpr int kMeasuredFrames = 600;

void BM_SkillWaveWithABeamBoss(benchmark::State& state) {
    std::unique_ptr<platform::Preferences> prefs = platform::Preferences::InMemory();
    benchplay::SetUpFirstStage(*prefs);
    GameSetup::stageSelected = 10;
    GameSetup::gameLevel = GameLevel::veryhard;

    for (auto _ : state) {
        engine::Runtime rt({.headless = true, .seed = 1, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        engine::GameObject* hero = benchplay::OpenPlay(rt, state);
        if (!hero) break;

        const std::vector<engine::TemplateRef> kinds{engine::Templates::Get("EnemyRing"), engine::Templates::Get("EnemyTower"),
                                                     engine::Templates::Get("EnemySuicide")};
        benchplay::Spawn(engine::Templates::Get("Boss12"), hero->transform().position() + engine::Vector3(0, 5, 0));
        benchplay::Crowd crowd;
        crowd.live.reserve(kCrowd * 2);
        benchplay::FrameCosts costs(kWarmFrames, kMeasuredFrames);
        for (int frame = 0; frame < costs.frames(); ++frame) {
            // A point 4 to 14 units from the hero.
            crowd.TopUp(kinds, hero->transform().position(), kCrowd, 4.0f, 10.0f);
            costs.Step(rt, frame);
        }
        costs.Report(state);
        benchplay::ReportPools(state, {"EnemyRing", "EnemyTower", "EnemySuicide", "BulletEnemy", "BallMagic", "PoisonPool", "FirePatch"});
    }
    GameSetup::stageSelected = 1;
    GameSetup::gameLevel = GameLevel::normal;
    SavePrefs::SetStore(nullptr);
}
BENCHMARK(BM_SkillWaveWithABeamBoss)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
