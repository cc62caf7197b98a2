// Four bosses firing their volleys together in the play scene among 1,000 live enemies: the
// eleventh boss's fans, the fourth's rings of ten, the tenth's rings of six and the eighth's
// splitting snowballs, each move started again as soon as its pace has passed. Prints the median
// and worst frame cost, the heap allocations per frame once the pools are warm, and the largest
// number of copies each volley's pool made; the run with argument 0 is the same crowd and bosses
// with the volleys held, the figure the volleys add to.
#include "PlayCrowd.h"
#include "PlaySetup.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/runtime/Runtime.h"
#include "opponents/bosses/Boss_Controller.h"
#include "opponents/bosses/IBossAction.h"
#include "opponents/bosses/actions/Boss10_RadianBulletAttack.h"
#include "opponents/bosses/actions/Boss4_RadiusBullets.h"
#include "opponents/bosses/actions/Boss8_SnowBullet.h"
#include "opponents/bosses/actions/Boss_RadiatingBullets.h"
#include "platform/prefs/Preferences.h"

namespace {

constexpr int kEnemies = 1000;
// Long enough for every move to have run through at least once, so every pool is at its peak.
constexpr int kWarmFrames = 60 * 14;
constexpr int kMeasuredFrames = 60 * 20;

struct Volley {
    const char* boss;
    engine::Vector3 offset;
    IBossAction* move = nullptr;
    float pace = 0.0f;
    float wait = 0.0f;
};

template <typename T>
IBossAction* Find(engine::GameObject& boss) {
    return boss.GetComponent<T>();
}

void BM_BossVolleysAmongTheCrowd(benchmark::State& state) {
    std::unique_ptr<platform::Preferences> prefs = platform::Preferences::InMemory();
    benchplay::SetUpFirstStage(*prefs);

    const bool firing = state.range(0) != 0;
    for (auto _ : state) {
        engine::Runtime rt({.headless = true, .seed = 1, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        engine::GameObject* hero = benchplay::OpenPlay(rt, state);
        if (!hero) break;

        const engine::Vector3 at = hero->transform().position();
        std::vector<Volley> volleys{{"Boss11", {-6, 6, 0}}, {"Boss4", {6, 6, 0}}, {"Boss10", {-6, -6, 0}}, {"Boss8", {6, -6, 0}}};
        for (Volley& v : volleys) {
            engine::GameObject* boss = benchplay::Spawn(engine::Templates::Get(v.boss), at + v.offset);
            if (!boss) continue;
            // The bench picks the move; the brain would wander off to the others.
            if (auto* brain = boss->GetComponent<Boss_Controller>()) brain->StopAllCoroutines();
            const std::string name = v.boss;
            v.move = name == "Boss11"  ? Find<Boss_RadiatingBullets>(*boss)
                     : name == "Boss4" ? Find<Boss4_RadiusBullets>(*boss)
                     : name == "Boss10" ? Find<Boss10_RadianBulletAttack>(*boss)
                                        : Find<Boss8_SnowBullet>(*boss);
        }
        benchplay::Crowd crowd;
        crowd.live.reserve(kEnemies * 2);
        const std::vector<engine::TemplateRef> enemy{engine::Templates::Get("Enemy1")};
        benchplay::FrameCosts costs(kWarmFrames, kMeasuredFrames);
        for (int frame = 0; frame < costs.frames(); ++frame) {
            // In the ring from 4 to 16 units around where the hero started.
            crowd.TopUp(enemy, at, kEnemies, 4.0f, 12.0f);
            for (Volley& v : volleys) {
                if (!v.move || !firing) continue;
                v.wait -= 1.0f / 60.0f;
                if (v.wait <= 0.0f) v.wait = v.move->Action();
            }
            costs.Step(rt, frame);
        }
        costs.Report(state);
        benchplay::ReportPools(state, {"BulletEnemy", "BulletSnowBoss8", "BulletSnow", "SnowBurst"});
    }
    SavePrefs::SetStore(nullptr);
    prefs.reset();
}
BENCHMARK(BM_BossVolleysAmongTheCrowd)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
