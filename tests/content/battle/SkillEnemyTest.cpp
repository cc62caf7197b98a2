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
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::GameObject;

class SkillEnemyTest : public battletest::PlayFixture {
protected:
    SkillEnemyTest() {
        engine::Templates::Clear();
        content::RegisterBattleContent();
        extra = [this] {
            GameObject::Create("Pools").AddComponent<PoolingManager>({.sources = content::PooledEffectSources()});
            auto& loader = GameObject::Create("GamePlay_LoadCharacter").AddComponent<GamePlay_LoadCharacter>();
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
    ~SkillEnemyTest() override { engine::Templates::Clear(); }

    GameObject& Spawn(const std::string& name, engine::Vector3 at) {
        GameObject* o = PoolingManager::GetObjectPooled(engine::Templates::Get(name), at);
        EXPECT_NE(o, nullptr);
        o->GetComponent<ObjectInit>()->InitObject();
        return *o;
    }
    static int Made(const char* name) { return PoolingManager::Instance->CopiesMade(engine::Templates::Get(name)); }
    static int InUse(const char* name) { return Made(name) - PoolingManager::Instance->IdleCount(engine::Templates::Get(name)); }

    GameObject* hero = nullptr;
    Base_Data* health = nullptr;
};

TEST_F(SkillEnemyTest, EverySkillEnemyUsesItsSkillOnAHeroInReach) {
    struct Case {
        const char* enemy;
        float distance;
        // What its skill fetches from the pools.
        const char* shot;
    };
    for (const Case& c : {Case{"EnemyRing", 4.0f, "BulletEnemy"}, Case{"EnemyGunner", 4.0f, "BulletEnemy"},
                          Case{"EnemyTower", 4.0f, "BallMagic"}, Case{"EnemySlash", 2.5f, "SlashEnemy"},
                          Case{"EnemyTrail", 4.0f, "PoisonPool"}, Case{"EnemySuicide", 2.0f, "BulletExplosion"}}) {
        SCOPED_TRACE(c.enemy);
        rt.StepUntil([&] { return InUse(c.shot) == 0; }, 60 * 25);
        GameObject& enemy = Spawn(c.enemy, {c.distance, 0.0f, 0.0f});
        rt.StepUntil([&] { return InUse(c.shot) > 0; }, 60 * 12);
        EXPECT_GT(InUse(c.shot), 0);
        enemy.GetComponent<ObjectInit>()->DestroyObject();
    }
}

TEST_F(SkillEnemyTest, TheSegmentedEnemyShedsThreeSegmentsBeforeItFalls) {
    GameObject& enemy = Spawn("EnemyKnots", {6.0f, 0.0f, 0.0f});
    auto* data = enemy.GetComponent<Base_Data>();
    int knockDowns = 0;
    enemy.GetComponent<Base_TakeDamage>()->onKnockedDown.AddListener([&] { ++knockDowns; });
    for (int lethal = 0; lethal < 4; ++lethal) {
        SCOPED_TRACE(lethal);
        Damager hit{.damage = data->maxHp + 1.0f};
        enemy.GetComponent<Base_TakeDamage>()->TakeDamage(&hit);
        EXPECT_EQ(knockDowns, lethal == 3 ? 1 : 0);
        rt.Step(15);
    }
    EXPECT_GE(Made("ItemDiamond1"), 15);
}

}  // namespace
