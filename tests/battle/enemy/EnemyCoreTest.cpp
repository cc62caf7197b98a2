/*
 * Tests an enemy built from its real parts: contact attacks, freezing, burning, gem drops and the
 * counting of kills. Parts affect one another through the shared object: a freeze stops the attack
 * and changes the body type, lethal damage leads to deactivation, and deactivation clears freezes
 * and updates the spawner's list and the run's kill count. The spawner and the run data are
 * created by the fixture before an enemy exists. Durations are measured in game time or as frames
 * at 60 a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/damage/ObjectInit.h"
#include "battle/enemy/Enemy_Affect.h"
#include "battle/enemy/Enemy_CollisionAttack.h"
#include "battle/enemy/Enemy_Data.h"
#include "battle/enemy/Enemy_Destroyed.h"
#include "battle/enemy/Enemy_Manager.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/support/StateFixture.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "menu/quests/QuestValue.h"

using namespace engine;

namespace {

const bool contentRoot = [] {
    Resources::SetContentRoot(GAME_CONTENT_DIR);
    return true;
}();

// Stands in the place of the hero's damage intake and only records amounts. It has no health to
// lose, so the attacks can go on for the whole test.
class HeroStandIn : public Behaviour, public IDamageable {
public:
    std::vector<float> hits;
    void TakeDamage(Damager* d) override { hits.push_back(d->damage); }
};

class EnemyCoreTest : public statetest::StateFixture {
protected:
    // The members are built before this body runs, so the runtime already exists when the objects
    // are created.
    EnemyCoreTest() {
        spawner = &GameObject::Create("Spawner").AddComponent<GamePlay_SpawnEnemies>();
        GameObject::Create("Run").AddComponent<GamePlay_Data>();
    }
    ~EnemyCoreTest() override { GameSetup::stageSelected = 1; }

    // An enemy as the spawner gets it from its pool: set up and switched on.
    GameObject& Enemy(float healthy = 100) {
        GameObject& o = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
        o.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        o.AddComponent<CircleCollider2D>({.radius = 0.5f});
        o.AddComponent<Enemy_Data>({.healthy = healthy});
        o.AddComponent<Base_TakeDamage>();
        o.AddComponent<Enemy_Affect>();
        o.AddComponent<Enemy_CollisionAttack>({.layerTarget = LayerMask::GetMask("Hero"), .damage = 100});
        o.AddComponent<Enemy_Destroyed>();
        o.AddComponent<Enemy_Manager>();
        // Called once all the parts are attached, so that each is set up before the enemy is used.
        o.AddComponent<ObjectInit>().InitObject();
        return o;
    }

    Runtime rt;
    GamePlay_SpawnEnemies* spawner = nullptr;
};

TEST_F(EnemyCoreTest, ContactDamageOnStageThreeIs28AndASolidHeroTakesItTwicePerAttack) {
    GameSetup::stageSelected = 3;
    GameObject& hero = GameObject::Create("Hero", {.layer = LayerMask::NameToLayer("Hero")});
    hero.AddComponent<Rigidbody2D>({.bodyType = RigidbodyType2D::Static});
    hero.AddComponent<CircleCollider2D>({.radius = 0.5f});
    auto& intake = hero.AddComponent<HeroStandIn>();
    GameObject& enemy = Enemy();
    // Both circles lie at the origin. A dynamic body would be pushed out of the static hero and
    // lose contact, while a kinematic one stays in place for the whole second.
    enemy.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    // The designer's 100 becomes 28 on stage 3, and every recorded hit must carry that amount.
    EXPECT_NEAR(enemy.GetComponent<Enemy_CollisionAttack>()->damageCurrent, 28, 1e-4f);

    const float start = Time::time();
    rt.StepUntil([&] { return Time::time() - start >= 1.0f; }, 200);
    ASSERT_FALSE(intake.hits.empty());
    EXPECT_EQ(intake.hits.size() % 2, 0u);
    // Together with the even count this accepts 16, 18 or 20 hits, that is 8 to 10 attacks of two
    // hits each.
    EXPECT_NEAR(static_cast<float>(intake.hits.size()), 2 * 9, 2.1f);  // a pair every 0.1 s, frame-rounded
    for (float h : intake.hits) EXPECT_NEAR(h, 28, 1e-4f);

    // Frozen, it deals nothing.
    enemy.GetComponent<Enemy_Affect>()->Freeze(1);
    const std::size_t before = intake.hits.size();
    // Half a second is shorter than the 1 s freeze but long enough for several attacks if the
    // enemy could still make them.
    rt.Step(30);
    EXPECT_EQ(intake.hits.size(), before);
}

TEST_F(EnemyCoreTest, FreezesStackByCountAndAreCleanedWhenTheEnemyLeaves) {
    GameObject& enemy = Enemy();
    auto& affect = *enemy.GetComponent<Enemy_Affect>();
    auto* body = enemy.GetComponent<Rigidbody2D>();
    const float start = Time::time();
    affect.Freeze(2);
    rt.StepUntil([&] { return Time::time() - start >= 1.0f; }, 200);
    // Each freeze runs its own 2 s. The first ends at 2 s and the second, started at 1 s, at 3 s,
    // so the count goes 2, 1, 0 and the body becomes dynamic again only at the last.
    affect.Freeze(2);
    EXPECT_EQ(affect.countFreeze, 2);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    ASSERT_TRUE(rt.StepUntil([&] { return !affect.IsFreeze(); }, 400));
    EXPECT_NEAR(Time::time() - start, 3.0f, 0.04f);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);

    affect.Freeze(5);
    // Switching off must undo the freeze at once, with no frame stepped, or a reused enemy would
    // come back still kinematic.
    enemy.SetActive(false);
    EXPECT_EQ(affect.countFreeze, 0);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    enemy.SetActive(true);
    rt.Step(10);
    EXPECT_FALSE(affect.IsFreeze());

    // A dead enemy or one that cannot freeze or burn ignores both.
    enemy.GetComponent<Enemy_Data>()->SetHpCurrent(0);
    affect.Freeze(1);
    affect.Burn(1);
    EXPECT_FALSE(affect.IsFreeze());
    EXPECT_FLOAT_EQ(enemy.GetComponent<Enemy_Data>()->hp, 0);
}

TEST_F(EnemyCoreTest, ABurnTakesATenthOfTheHealthEachSecondAndNeverKills) {
    GameObject& enemy = Enemy();
    auto& data = *enemy.GetComponent<Enemy_Data>();
    data.SetHpCurrent(1);
    auto& affect = *enemy.GetComponent<Enemy_Affect>();
    // Even a burn of 0 s ticks once, immediately. It takes a tenth of the current health, 1 to
    // 0.9; a tenth of the maximum of 100 would have killed.
    affect.Burn(0);
    EXPECT_FLOAT_EQ(data.hp, 0.9f);
    EXPECT_TRUE(data.isLife());

    // Waits 1.5 s so that the first burn has ended and the next one starts a fresh count.
    rt.Step(90);

    // Once the first is out a new burn counts from 0: ticks at 0, 1 and 2 s. A second one
    // started meanwhile shares its count and adds no ticks of its own.
    data.SetHpCurrent(data.maxHp);
    affect.Burn(2);
    rt.Step(30);
    affect.Burn(2);
    rt.Step(60 * 4);
    // Three ticks from 100 leave 90, 81 and 72.9. Ticks added by the overlapping burn would push
    // it lower.
    EXPECT_NEAR(data.hp, data.maxHp * 0.9f * 0.9f * 0.9f, 1e-3f);
    EXPECT_EQ(affect.timeBurn, 3);
}

TEST_F(EnemyCoreTest, GemsGetRarerTheMoreOfTheirKindLieOnTheField) {
    struct Case {
        int count;
        int chance;
    };
    // The chance is 100 less half the count in whole numbers, never under 5: 11 gives 100 - 5 =
    // 95, 189 gives 100 - 94 = 6, and 999 stays at 5.
    for (const Case& c : {Case{0, 100}, Case{10, 95}, Case{11, 95}, Case{188, 6}, Case{189, 6}, Case{190, 5}, Case{999, 5}}) {
        EXPECT_EQ(Enemy_Destroyed::DiamondChance(c.count), c.chance) << c.count;
    }
    Enemy_Destroyed picker;
    // The roll is compared with running totals: 0 to 69 picks the first and 70 to 99 the third.
    // The entry of 0 is never reached, and 100 lies past the total, so nothing drops.
    picker.diamondStructs = {{.percentage = 70}, {.percentage = 0}, {.percentage = 30}};
    EXPECT_EQ(picker.PickDiamond(0), &picker.diamondStructs[0]);
    EXPECT_EQ(picker.PickDiamond(69), &picker.diamondStructs[0]);
    EXPECT_EQ(picker.PickDiamond(70), &picker.diamondStructs[2]);
    EXPECT_EQ(picker.PickDiamond(100), nullptr);
}

TEST_F(EnemyCoreTest, EveryDeactivationCountsAKillAndOnlyKnockDownsCountForTheQuest) {
    GameObject& killed = Enemy();
    GameObject& cleared = Enemy();
    rt.Step();
    EXPECT_EQ(spawner->enemiesActivate.size(), 2u);
    // The quest counter is static and may not start at 0, so the checks are made relative to this
    // value.
    const int quest = QuestValue::countKillEnemies();

    Damager lethal{.damage = 1000};
    killed.GetComponent<Base_TakeDamage>()->TakeDamage(&lethal);
    // The quest counts at the moment of the knock-down, before a frame passes; the kill count
    // follows when the enemy is switched off.
    EXPECT_EQ(QuestValue::countKillEnemies(), quest + 1);
    rt.Step(2);
    EXPECT_FALSE(killed.activeSelf());
    EXPECT_TRUE(killed.GetComponent<CircleCollider2D>()->enabled());  // back for the next life
    EXPECT_EQ(GamePlay_Data::CountEnemiesKilled(), 1);

    // Removed without damage, this enemy adds to the run's kills but not to the quest.
    cleared.SetActive(false);
    EXPECT_EQ(GamePlay_Data::CountEnemiesKilled(), 2);
    EXPECT_EQ(QuestValue::countKillEnemies(), quest + 1);
    EXPECT_TRUE(spawner->enemiesActivate.empty());
}

}  // namespace
