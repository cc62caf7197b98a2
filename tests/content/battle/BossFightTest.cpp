// The authored fighters in a play scene: each boss alternates its moves, hurts a hero standing
// near it, and once knocked down leaves the live list its wave waits on, dropping its items; an
// enemy runs the hero down, hurts it on touch and falls leaving a gem, and falls as well while
// frozen; the pooled effects leave play by themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/damage/Base_Data.h"
#include "battle/damage/Base_Shield.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/Damager.h"
#include "battle/damage/ObjectInit.h"
#include "battle/enemy/Enemy_Affect.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/pickups/ItemDiamond.h"
#include "battle/pickups/ItemMagnet.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/support/PlayFixture.h"
#include "content/battle/BattleContent.h"
#include "core/audio/AudioManager.h"
#include "content/battle/EffectTemplates.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/FindObjects.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "opponents/bosses/Boss_Controller.h"
#include "opponents/bosses/IBossAction.h"
#include "opponents/bosses/actions/Boss12_SpawnBallFire.h"
#include "opponents/bosses/projectiles/Bullet_Boss12.h"

namespace {

using engine::GameObject;

class BossFightTest : public battletest::PlayFixture {
protected:
    BossFightTest() {
        engine::Templates::Clear();
        content::RegisterBattleContent();
        extra = [this] {
            engine::GameObject::Create("Pools").AddComponent<PoolingManager>({.sources = content::PooledEffectSources()});
            auto& loader = GameObject::Create("GamePlay_LoadCharacter").AddComponent<GamePlay_LoadCharacter>();
            // Held in place, so the pushes of the shots do not carry it out of reach.
            hero = &GameObject::Create("Hero", {.layer = engine::LayerMask::NameToLayer("Hero")});
            hero->AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic, .gravityScale = 0.0f});
            hero->AddComponent<engine::CircleCollider2D>({.radius = 0.3f});
            health = &hero->AddComponent<Base_Data>({.healthy = 1e6f});
            hero->AddComponent<Base_Shield>();
            hero->AddComponent<Base_TakeDamage>();
            health->OnObjectInited();
            loader.hero = hero;
        };
        Play();
    }
    ~BossFightTest() override { engine::Templates::Clear(); }

    GameObject& Spawn(const std::string& name, engine::Vector3 at) {
        GameObject* o = PoolingManager::GetObjectPooled(engine::Templates::Get(name), at);
        EXPECT_NE(o, nullptr);
        o->GetComponent<ObjectInit>()->InitObject();
        return *o;
    }
    bool Live(GameObject& o) const {
        for (const auto& ref : spawner->enemiesActivate) {
            if (ref.Get() == &o) return true;
        }
        return false;
    }
    static void Kill(GameObject& o) {
        Damager lethal{.damage = 1e9f};
        o.GetComponent<Base_TakeDamage>()->TakeDamage(&lethal);
    }

    GameObject* hero = nullptr;
    Base_Data* health = nullptr;
};

TEST_F(BossFightTest, EveryBossAlternatesItsMovesHurtsTheHeroAndFallsOutOfItsWave) {
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "Boss" + std::to_string(n);
        SCOPED_TRACE(name);
        health->OnObjectInited();
        GameObject& boss = Spawn(name, {0.0f, 6.0f, 0.0f});
        auto& controller = *boss.GetComponent<Boss_Controller>();
        EXPECT_TRUE(Live(boss));

        std::vector<engine::Component*> picks;
        // Past the entrance delay, the longest pace (the long charge's 15 s) and the pick after it.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            rt.Step();
            engine::Component* current = controller.actionCurrent.Get();
            if (current && (picks.empty() || picks.back() != current)) picks.push_back(current);
        }
        // Each pick differs from the one before, so more than one move takes its turn.
        ASSERT_GE(picks.size(), 2u);
        for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]);
        EXPECT_LT(health->hp, health->maxHp);

        Kill(boss);
        rt.StepUntil([&] { return !boss.activeSelf(); }, 60 * 5);
        EXPECT_FALSE(boss.activeSelf());
        EXPECT_FALSE(Live(boss));
        // A boss that splits leaves its successor in the wave, and the successor drops.
        for (const auto& ref : std::vector(spawner->enemiesActivate)) {
            GameObject* next = ref.Get();
            if (!next || !next->GetComponent<Boss_Controller>()) continue;
            Kill(*next);
            rt.StepUntil([&] { return !next->activeSelf(); }, 60 * 5);
        }
        EXPECT_FALSE(engine::FindObjectsOfType<ItemMagnet>().empty());
        for (ItemMagnet* item : engine::FindObjectsOfType<ItemMagnet>()) item->gameObject().SetActive(false);
        // What the boss left behind (shots, hatchlings) goes with it.
        for (const auto& ref : std::vector(spawner->enemiesActivate)) {
            if (ObjectInit* hub = ref ? ref->GetComponent<ObjectInit>() : nullptr) hub->DestroyObject();
        }
    }
}

TEST_F(BossFightTest, EveryMoveOfEveryBossFindsEveryPartItNeeds) {
    // A move short of a muzzle, a template, a skeleton or a sound reports it when it runs; every
    // move of every boss runs once here, the hero a few units off.
    AudioManager::CreateInstance();
    engine::LogCapture log;
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "Boss" + std::to_string(n);
        SCOPED_TRACE(name);
        GameObject& boss = Spawn(name, {0.0f, 5.0f, 0.0f});
        std::vector<IBossAction*> moves;
        boss.GetComponents<IBossAction>(moves);
        for (IBossAction* move : moves) {
            move->Action();
            rt.Step(60 * 4);
        }
        boss.GetComponent<ObjectInit>()->DestroyObject();
        for (const auto& ref : std::vector(spawner->enemiesActivate)) {
            if (ObjectInit* hub = ref ? ref->GetComponent<ObjectInit>() : nullptr) hub->DestroyObject();
        }
        for (const engine::LogRecord& r : log.records()) {
            if (r.level >= engine::LogLevel::Error || r.text.starts_with("Not exist key")) ADD_FAILURE() << r.text;
        }
        log.Clear();
    }
}

TEST_F(BossFightTest, TheTwelfthBossLightsItsFireBallsAndTheyCircleIt) {
    hero->transform().SetPosition({40.0f, 40.0f, 0.0f});
    GameObject& boss = Spawn("Boss12", {0.0f, 0.0f, 0.0f});
    auto* move = boss.GetComponent<Boss12_SpawnBallFire>();
    ASSERT_NE(move, nullptr);
    // The brain would choose again in the meantime.
    boss.GetComponent<Boss_Controller>()->StopAllCoroutines();
    move->Action();
    rt.Step(60 * 3);
    std::vector<engine::Vector3> before;
    for (Bullet_Boss12* ball : boss.GetComponentsInChildren<Bullet_Boss12>()) before.push_back(ball->transform().position());
    ASSERT_EQ(before.size(), 8u);
    rt.Step(30);
    std::vector<Bullet_Boss12*> balls = boss.GetComponentsInChildren<Bullet_Boss12>();
    ASSERT_EQ(balls.size(), 8u);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const engine::Vector3 p = balls[i]->transform().position();
        const engine::Vector3 centre = boss.transform().position();
        // Half a second at 100 degrees a second, on the same circle.
        EXPECT_NEAR(engine::Vector3::Distance(p, centre), engine::Vector3::Distance(before[i], centre), 0.05f);
        EXPECT_NEAR(engine::Vector3::Distance(p, before[i]), 2.0f * engine::Vector3::Distance(p, centre) * std::sin(25.0f * 0.017453292f), 0.1f);
        // Drawn where it is.
        EXPECT_TRUE(balls[i]->gameObject().activeInHierarchy());
    }
}

TEST_F(BossFightTest, AnEnemyRunsTheHeroDownHurtsItAndFallsLeavingAGem) {
    for (const char* name : {"Enemy1", "Enemy10", "EnemySpecial"}) {
        SCOPED_TRACE(name);
        health->OnObjectInited();
        GameObject& enemy = Spawn(name, {4.0f, 0.0f, 0.0f});
        rt.StepUntil([&] { return health->hp < health->maxHp; }, 60 * 10);
        EXPECT_LT(health->hp, health->maxHp);
        EXPECT_LT(enemy.transform().position().x, 1.5f);
        Kill(enemy);
        rt.StepUntil([&] { return !enemy.activeSelf(); }, 60 * 2);
        EXPECT_FALSE(Live(enemy));
        // No gem lies on the field yet, so a kill always drops one.
        const auto gems = engine::FindObjectsOfType<ItemDiamond>();
        ASSERT_EQ(gems.size(), 1u);
        gems[0]->gameObject().SetActive(false);
    }
}

TEST_F(BossFightTest, AFrozenEnemyFallsToAHitLikeAnyOtherAndIsCounted) {
    // Frozen, its skeleton stands still; its death still takes its animation's length of play.
    GameObject& enemy = Spawn("Enemy1", {4.0f, 0.0f, 0.0f});
    rt.Step();
    auto& affect = *enemy.GetComponent<Enemy_Affect>();
    affect.Freeze(30);
    ASSERT_TRUE(affect.IsFreeze());
    const int kills = GamePlay_Data::CountEnemiesKilled();
    Kill(enemy);
    EXPECT_TRUE(rt.StepUntil([&] { return !enemy.activeSelf(); }, 60));
    EXPECT_FALSE(Live(enemy));
    EXPECT_EQ(GamePlay_Data::CountEnemiesKilled(), kills + 1);
    EXPECT_FALSE(affect.IsFreeze());
}

TEST_F(BossFightTest, EveryPooledEffectSwitchesItselfOff) {
    GameObject& target = GameObject::Create("Target");
    for (const char* name : {"CritHit", "MissHit", "HitEffect", "EnemyExplosion", "BossExplosion", "BulletExplosion"}) {
        SCOPED_TRACE(name);
        GameObject* effect = PoolingManager::GetObjectPooled(engine::Templates::Get(name), &target.transform());
        ASSERT_NE(effect, nullptr);
        rt.Step();
        EXPECT_TRUE(effect->activeSelf());
        rt.Step(90);
        EXPECT_FALSE(effect->activeSelf());
    }
    // The hit marks are fetched by name.
    EXPECT_NE(PoolingManager::GetObjectPooled("CritHit", &target.transform()), nullptr);
    EXPECT_NE(PoolingManager::GetObjectPooled("MissHit", &target.transform()), nullptr);
}

}  // namespace
