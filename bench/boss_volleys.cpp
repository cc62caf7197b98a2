// Four bosses firing their volleys together in the play scene among 1,000 live enemies: the
// eleventh boss's fans, the fourth's rings of ten, the tenth's rings of six and the eighth's
// splitting snowballs, each move started again as soon as its pace has passed. Prints the median
// and worst frame cost, the heap allocations per frame once the pools are warm, and the largest
// number of copies each volley's pool made; the run with argument 0 is the same crowd and bosses
// with the volleys held, the figure the volleys add to.
#include <benchmark/benchmark.h>

#include "CountingNew.h"
#include "PlaySetup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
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

// A point in the ring from 4 to 16 units around the hero, by a golden-angle walk.
engine::Vector3 Around(const engine::Vector3& hero, int i) {
    const float a = static_cast<float>(i) * 2.39996f;
    const float r = 4.0f + 12.0f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    return {hero.x + r * std::cos(a), hero.y + r * std::sin(a), 0.0f};
}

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
        rt.LoadSceneNow("GamePlay");
        rt.Step(2);
        engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
        if (!hero) {
            state.SkipWithError("the play scene has no hero");
            break;
        }
        if (auto* intake = hero->GetComponent<Hero_TakeDamage>()) intake->isUnDead = true;
        if (auto* spawner = GamePlay_SpawnEnemies::Instance.Get()) spawner->StopAllCoroutines();

        const engine::Vector3 at = hero->transform().position();
        std::vector<Volley> volleys{{"Boss11", {-6, 6, 0}}, {"Boss4", {6, 6, 0}}, {"Boss10", {-6, -6, 0}}, {"Boss8", {6, -6, 0}}};
        for (Volley& v : volleys) {
            engine::GameObject* boss = PoolingManager::GetObjectPooled(engine::Templates::Get(v.boss), at + v.offset);
            if (!boss) continue;
            if (auto* init = boss->GetComponent<ObjectInit>()) init->InitObject();
            // The bench picks the move; the brain would wander off to the others.
            if (auto* brain = boss->GetComponent<Boss_Controller>()) brain->StopAllCoroutines();
            const std::string name = v.boss;
            v.move = name == "Boss11"  ? Find<Boss_RadiatingBullets>(*boss)
                     : name == "Boss4" ? Find<Boss4_RadiusBullets>(*boss)
                     : name == "Boss10" ? Find<Boss10_RadianBulletAttack>(*boss)
                                        : Find<Boss8_SnowBullet>(*boss);
        }
        std::vector<engine::Ref<engine::GameObject>> crowd;
        crowd.reserve(kEnemies * 2);
        const engine::TemplateRef enemy = engine::Templates::Get("Enemy1");
        int counter = 0;
        std::vector<double> costs;
        costs.reserve(kMeasuredFrames);
        long long allocations = 0;
        for (int frame = 0; frame < kWarmFrames + kMeasuredFrames; ++frame) {
            std::erase_if(crowd, [](const engine::Ref<engine::GameObject>& o) { return !o || !o->activeInHierarchy(); });
            while (static_cast<int>(crowd.size()) < kEnemies) {
                engine::GameObject* o = PoolingManager::GetObjectPooled(enemy, Around(at, counter++));
                if (!o) break;
                if (auto* init = o->GetComponent<ObjectInit>()) init->InitObject();
                crowd.emplace_back(*o);
            }
            for (Volley& v : volleys) {
                if (!v.move || !firing) continue;
                v.wait -= 1.0f / 60.0f;
                if (v.wait <= 0.0f) v.wait = v.move->Action();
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
            for (const char* name : {"BulletEnemy", "BulletSnowBoss8", "BulletSnow", "SnowBurst"}) {
                state.counters[std::string("peak_pool_") + name] = pools->CopiesMade(engine::Templates::Get(name));
            }
        }
    }
    SavePrefs::SetStore(nullptr);
    prefs.reset();
}
BENCHMARK(BM_BossVolleysAmongTheCrowd)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
