// The authored skill enemies in a play scene: each uses its skill on a hero within reach, and the
// segmented enemy sheds its three segments before it falls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/damage/Base_Data.h"
#include "battle/damage/Base_Shield.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/Damager.h"
#include "battle/damage/ObjectInit.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/support/PlayFixture.h"
#include "content/battle/BattleContent.h"
#include "content/battle/EffectTemplates.h"
#include "core/pools/PoolingManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "opponents/bosses/Boss_Controller.h"
#include "opponents/bosses/IBossAction.h"

namespace {

using engine::GameObject;

class SkillEnemyTest : public battletest::PlayFixture {
protected:
    // The hook is set before Play() is called. It adds the pools, the loader and a hero built by
    // hand, and keeps pointers to the hero and its health for the tests.
    SkillEnemyTest() {
        engine::Templates::Clear();
        content::RegisterBattleContent();
        extra = [this] {
            GameObject::Create("Pools").AddComponent<PoolingManager>({.sources = content::PooledEffectSources()});
            auto& loader = GameObject::Create("GamePlay_LoadCharacter").AddComponent<GamePlay_LoadCharacter>();
            hero = &GameObject::Create("Hero", {.layer = engine::LayerMask::NameToLayer("Hero")});
            // Kinematic and without gravity, the hero is not pushed about by physics, so an
            // enemy's spawn position sets its distance from the hero.
            hero->AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic, .gravityScale = 0.0f});
            hero->AddComponent<engine::CircleCollider2D>({.radius = 0.3f});
            // A million health keeps the hero standing through the skills of all the enemies that
            // take turns on it.
            health = &hero->AddComponent<Base_Data>({.healthy = 1e6f});
            hero->AddComponent<Base_Shield>();
            hero->AddComponent<Base_TakeDamage>();
            // This hero does not come through Spawn and has no ObjectInit, so its data is
            // initialised by hand, once the shield and the damage intake are in place.
            health->OnObjectInited();
            loader.hero = hero;
        };
        Play();
    }
    ~SkillEnemyTest() override { engine::Templates::Clear(); }

    // Takes a copy from the pool and then initialises it; both steps are needed before the enemy
    // or boss can be used. DestroyObject is the counterpart that the tests call when a case is
    // over.
    GameObject& Spawn(const std::string& name, engine::Vector3 at) {
        GameObject* o = PoolingManager::GetObjectPooled(engine::Templates::Get(name), at);
        EXPECT_NE(o, nullptr);
        o->GetComponent<ObjectInit>()->InitObject();
        return *o;
    }
    static int Made(const char* name) { return PoolingManager::Instance->CopiesMade(engine::Templates::Get(name)); }
    // Copies out in the scene are those made less those lying idle: with 5 made and 3 idle, 2 are
    // in use. The tests read a skill's effect from this count, without looking at the objects
    // themselves.
    static int InUse(const char* name) { return Made(name) - PoolingManager::Instance->IdleCount(engine::Templates::Get(name)); }

    GameObject* hero = nullptr;
    Base_Data* health = nullptr;
};

// The enemies run one after another in the same scene against the same hero, so each case has to
// begin with none of its shots left over from the one before.
TEST_F(SkillEnemyTest, EverySkillEnemyUsesItsSkillOnAHeroInReach) {
    struct Case {
        const char* enemy;
        // Used as the enemy's x position. The slash and the suicide enemy start nearer than the
        // others, at 2.5 and 2 units.
        float distance;
        // What its skill fetches from the pools.
        const char* shot;
    };
    for (const Case& c : {Case{"EnemyRing", 4.0f, "BulletEnemy"}, Case{"EnemyGunner", 4.0f, "BulletEnemy"},
                          Case{"EnemyTower", 4.0f, "BallMagic"}, Case{"EnemySlash", 2.5f, "SlashEnemy"},
                          Case{"EnemyTrail", 4.0f, "PoisonPool"}, Case{"EnemySuicide", 2.0f, "BulletExplosion"}}) {
        SCOPED_TRACE(c.enemy);
        // EnemyRing and EnemyGunner both fire BulletEnemy. Without this wait, of at most 1500
        // steps, a bullet still flying from the first would count as the second's skill.
        rt.StepUntil([&] { return InUse(c.shot) == 0; }, 60 * 25);
        GameObject& enemy = Spawn(c.enemy, {c.distance, 0.0f, 0.0f});
        // Stepping stops as soon as one copy is out, so the check below sees it before it can
        // return to its pool.
        rt.StepUntil([&] { return InUse(c.shot) > 0; }, 60 * 12);
        EXPECT_GT(InUse(c.shot), 0);
        // Retires the enemy so that it cannot go on firing into the next case.
        enemy.GetComponent<ObjectInit>()->DestroyObject();
    }
}

TEST_F(SkillEnemyTest, TheSegmentedEnemyShedsThreeSegmentsBeforeItFalls) {
    GameObject& enemy = Spawn("EnemyKnots", {6.0f, 0.0f, 0.0f});
    auto* data = enemy.GetComponent<Base_Data>();
    int knockDowns = 0;
    enemy.GetComponent<Base_TakeDamage>()->onKnockedDown.AddListener([&] { ++knockDowns; });
    // Hits 0, 1 and 2 each cost a segment and must leave the knock-down count at 0; hit 3 must
    // raise it to exactly 1.
    for (int lethal = 0; lethal < 4; ++lethal) {
        SCOPED_TRACE(lethal);
        // One point above full health, read anew for each hit: a maximum of 100 gives 101 damage.
        Damager hit{.damage = data->maxHp + 1.0f};
        enemy.GetComponent<Base_TakeDamage>()->TakeDamage(&hit);
        // Checked before any step is run, so the event has to be raised inside TakeDamage itself.
        EXPECT_EQ(knockDowns, lethal == 3 ? 1 : 0);
        rt.Step(15);
    }
    // Counts copies made rather than copies in use, so diamonds already back in their pool still
    // count.
    EXPECT_GE(Made("ItemDiamond1"), 15);
}

TEST_F(SkillEnemyTest, EveryStrikeOfTheAuthoredBossesShowsItsMarkBeforeItLands) {
    struct Case {
        const char* boss;
        // The type name of the boss's action component, compared as text further down.
        const char* move;
        // The mark or warning it shows first, and what lands or comes after it.
        const char* mark;
        const char* after;
    };
    // A fence 5 units round the boss: the debris is thrown only at walls.
    for (engine::Vector3 at : {engine::Vector3{5, 6, 0}, engine::Vector3{-5, 6, 0}, engine::Vector3{0, 11, 0}, engine::Vector3{0, 1, 0}}) {
        GameObject& wall = GameObject::Create("Wall", {.layer = engine::LayerMask::NameToLayer("Wall")});
        wall.transform().SetPosition(at);
        // The walls at x = 5 and x = -5 are upright, 0.5 by 10; those at y = 11 and y = 1 lie
        // flat, 10 by 0.5. Together they close a square round the boss's spawn point at (0, 6).
        wall.AddComponent<engine::BoxCollider2D>({.size = {at.x == 0 ? 10.0f : 0.5f, at.x == 0 ? 0.5f : 10.0f}});
    }
    for (const Case& c : {Case{"Boss1", "Boss1_SpawnerLightning", "LightningWarning", "LightningStrike"},
                          Case{"Boss1", "Boss_Lightning", "LightningHint", "LightningLine"},
                          Case{"Boss4", "Boss4_Spawner", "SpawnWarning4", "Enemy5"},
                          Case{"Boss6", "Boss6_Rocket", "RocketWarning", "RocketBoss6"},
                          Case{"Boss10", "Boss10_CallRoket", "MeteorWarning", "Meteor"},
                          Case{"Boss12", "Boss12_Spawner", "SpawnWarning12", "Enemy8"},
                          Case{"Boss12", "Boss_Action12", "DebrisBoss12", "BulletEnemy"}}) {
        SCOPED_TRACE(std::string(c.boss) + " " + c.move);
        GameObject& boss = Spawn(c.boss, {0.0f, 6.0f, 0.0f});
        // Held still and out of the brain's hands, so only the move under test runs.
        boss.GetComponent<Boss_Controller>()->SetEnabled(false);
        // Disabling the controller is not relied on to end coroutines it may have begun when Spawn
        // initialised it, so they are stopped separately.
        boss.GetComponent<Boss_Controller>()->StopAllCoroutines();
        IBossAction* move = nullptr;
        for (IBossAction* a : boss.GetComponent<Boss_Controller>()->Actions()) {
            // IBossAction does not itself give access to the component's type, so the action is
            // cast across to Component. Every action in the list must therefore be a component as
            // well.
            if (std::string(dynamic_cast<engine::Component*>(a)->type().name) == c.move) move = a;
        }
        // Catches a boss without the named move before the pointer is used.
        ASSERT_NE(move, nullptr);
        move->Action();
        // The mark has up to 180 steps to appear, and only then does the wait of up to 720 steps
        // for what follows begin.
        rt.StepUntil([&] { return InUse(c.mark) > 0; }, 60 * 3);
        EXPECT_GT(InUse(c.mark), 0);
        rt.StepUntil([&] { return InUse(c.after) > 0; }, 60 * 12);
        EXPECT_GT(InUse(c.after), 0);
        boss.GetComponent<ObjectInit>()->DestroyObject();
        // Gives whatever the move left behind time to run out before the next boss appears at the
        // same spot.
        rt.Step(60 * 3);
    }
}

}  // namespace
