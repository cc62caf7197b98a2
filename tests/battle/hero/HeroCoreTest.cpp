/*
 * Checks the hero's own rules: how its numbers are built, what a hit does to it, how it falls and
 * comes back, and how its trail, blasts and contact area behave. Most tests set equipment,
 * upgrades or talent tables first and then call MakeHero, which initialises the hero from them and
 * points the fixture's members at its parts. Hits go in as Damager values through the hero's
 * intake, and health, layer, boards or nearby enemies are read afterwards. Damager values can be
 * changed by the hit, so a repeated lethal blow gets a fresh one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HeroFixture.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/Damager.h"
#include "battle/hero/Hero_AttackCollision.h"
#include "battle/hero/Hero_ShockWave.h"
#include "battle/hero/Hero_TalentHealCatcher.h"
#include "core/tables/talents/HealDatabase.h"
#include "battle/hero/Knot_Head.h"
#include "core/helpers/GameExtension.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace herotest;

class HeroCoreTest : public HeroFixture {};

TEST_F(HeroCoreTest, ANewLifeTakesTheTableWithEquipmentThenUpgradesOnTop) {
    // The order matters: 1000 health plus 20 percent is 1200, and the upgrade's 500 makes 1700,
    // where adding first would give 1800. Damage goes the same way, 100 to 110 to 160 instead of
    // 165.
    EquipmentValues::current.percentageHp = 20;
    EquipmentValues::current.percentageDamage = 10;
    Upgrade(GeneralUpgradeID::increaseHp, 500);
    Upgrade(GeneralUpgradeID::increaseDamage, 50);
    MakeHero();
    EXPECT_FLOAT_EQ(heroData->maxHp, 1700);
    EXPECT_FLOAT_EQ(heroData->hp, 1700);
    EXPECT_FLOAT_EQ(heroData->currentData->damage, 160);
    // The table asset is never changed by a life.
    EXPECT_FLOAT_EQ(table.data->maxHp, 1000);
}

TEST_F(HeroCoreTest, EquipmentRaisesTheSpeedAndASlowHoldsItForItsTime) {
    EquipmentValues::current.percentageMovement = 10;
    MakeHero();
    rt.Step(1);
    // Ten percent on top of a base speed of 5.
    EXPECT_FLOAT_EQ(motor->Speed(), 5.5f);
    motor->Slow(2.0f, 0.2f);
    // The slow's 0.2 takes the place of the base speed and the equipment still applies to it: 0.2
    // * 1.1 = 0.22.
    EXPECT_FLOAT_EQ(motor->Speed(), 0.22f);
    // 1.9 s falls just inside the two seconds of the slow, and the 0.2 s after it just outside.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(motor->Speed(), 0.22f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(motor->Speed(), 5.5f);
}

TEST_F(HeroCoreTest, CompanionsAndEnemyBulletMissesChangeTheHitInPlace) {
    GameDatas::SetHeroesTeam(HeroID::hero1, {{HeroID::hero2, 1}, {HeroID::hero3, 3}});
    // A value of 100 makes the miss certain, so the test does not depend on chance.
    Upgrade(GeneralUpgradeID::missBulletEnemy, 100);
    MakeHero();
    rt.Step(1);
    GameObject& bullet = GameObject::Create("Bullet", {.layer = LayerMask::NameToLayer("BulletEnemy")});
    auto& shooter = bullet.AddComponent<ObjectInit>();
    GameObject& enemy = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
    auto& biter = enemy.AddComponent<ObjectInit>();

    // With two companions in the team the bite drops from 100 to 90. Its taker is on the Enemy
    // layer, so the bullet miss leaves it alone even at 100 percent.
    Damager bite{.damage = 100, .taker = &biter};
    intake->TakeDamage(&bite);
    EXPECT_FLOAT_EQ(bite.damage, 90);
    EXPECT_FLOAT_EQ(heroData->hp, 910);

    // Same damage, but the taker is on the BulletEnemy layer. The hit is rewritten in place to 0
    // damage and marked as a miss, and health stays where the bite left it.
    Damager shot{.damage = 100, .taker = &shooter};
    intake->TakeDamage(&shot);
    EXPECT_FLOAT_EQ(shot.damage, 0);
    EXPECT_EQ(shot.info, DamagerInfo::miss);
    EXPECT_FLOAT_EQ(heroData->hp, 910);
    EXPECT_EQ(hits, 2) << "a missed bullet still counts as a hit for the buzz and the flash";
    ASSERT_GT(intake->transform().childCount(), 0);
    // The miss effect is expected as the newest child of the hero, hence the last index.
    EXPECT_EQ(intake->transform().GetChild(intake->transform().childCount() - 1).gameObject().name, "MissHit");
}

TEST_F(HeroCoreTest, OverlappingImmunitiesLastUntilTheLastEnds) {
    GameObject& hero = MakeHero();
    // Remembered before the first immunity moves the hero to another layer, to check that it goes
    // back there.
    const int own = hero.layer();
    immune->Immunity(5);
    Seconds(2);
    // The first immunity would end at 5 s and this one ends at 7 s. At 6.9 s the hero must still
    // be immune, so the earlier end may not switch it off; at 7.1 s it is over.
    immune->Immunity(5);
    Seconds(4.9f);
    EXPECT_TRUE(immune->IsImmunity());
    EXPECT_EQ(hero.layer(), LayerMask::NameToLayer("ImmunityEnemy"));
    Damager hit{.damage = 100};
    intake->TakeDamage(&hit);
    EXPECT_FLOAT_EQ(heroData->hp, 1000);
    Seconds(0.2f);
    EXPECT_FALSE(immune->IsImmunity());
    EXPECT_EQ(hero.layer(), own);
    intake->TakeDamage(&hit);
    EXPECT_FLOAT_EQ(heroData->hp, 900);
}

TEST_F(HeroCoreTest, TheLastChanceAbsorbsOneLethalHitPerHeroObject) {
    Upgrade(GeneralUpgradeID::immortalOnLowHeal, 1);
    GameObject& hero = MakeHero();
    Damager lethal{.damage = 5000};
    intake->TakeDamage(&lethal);
    // The lethal hit leaves the hero at full health instead of killing it.
    EXPECT_FLOAT_EQ(heroData->hp, 1000);
    Seconds(1.1f);
    Damager again{.damage = 5000};
    intake->TakeDamage(&again);
    EXPECT_LE(heroData->hp, 0);
    EXPECT_FALSE(hero.activeSelf());

    reborn->Reborn();
    EXPECT_FLOAT_EQ(heroData->hp, 1000);
    // This hit comes straight after the revival, with no step between, and kills: the absorbed hit
    // was already spent on this object.
    Damager afterRevival{.damage = 5000};
    intake->TakeDamage(&afterRevival);
    EXPECT_LE(heroData->hp, 0) << "a revival does not bring the last chance back";

    // A change of hero makes a new object, which has its own last chance.
    MakeHero();
    Damager onNewCopy{.damage = 5000};
    intake->TakeDamage(&onNewCopy);
    EXPECT_FLOAT_EQ(heroData->hp, 1000);
}

TEST_F(HeroCoreTest, AFallOpensTheReviveBoardAfterFourSecondsOrEndsTheStage) {
    struct Case {
        const char* what;
        // Revivals already used before this fall. Two still leave one to offer, three leave none.
        int revivalsUsed;
        bool canReborn;
        bool reviveBoard;
    };
    const Case cases[] = {
        {"first fall", 0, true, true},
        {"third revival still allowed", 2, true, true},
        {"fourth fall", 3, true, false},
        {"a hero that may not come back", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePlay_Data::SetCountReborn(c.revivalsUsed);
        MakeHero();
        // Set after MakeHero, because destroyed points at the new hero's part only from then on.
        destroyed->canReborn = c.canReborn;
        Damager lethal{.damage = 5000};
        intake->TakeDamage(&lethal);
        // The two waits bracket the four-second delay: nothing may have opened at 3.9 s, and the
        // outcome must be there at 4.1 s.
        Seconds(3.9f);
        EXPECT_FALSE(Open("BoardReborn"));
        EXPECT_FALSE(controller->endGame());
        Seconds(0.2f);
        EXPECT_EQ(Open("BoardReborn"), c.reviveBoard);
        // The outcomes exclude each other: either the revive board opens and the stage goes on, or
        // the stage ends with the defeat board.
        EXPECT_EQ(controller->endGame(), !c.reviveBoard);
        EXPECT_EQ(Open("BoardDefeat"), !c.reviveBoard);
        // Closed so that the next round's check at 3.9 s does not find this round's board still
        // open.
        if (c.reviveBoard) controller->CloseBoard("BoardReborn");
        if (!c.reviveBoard) break;  // the stage is over for good
    }
}

TEST_F(HeroCoreTest, TheTrailKeepsAtMostSixHundredPointsAndAStandingHeadAddsNone) {
    GameObject& head = GameObject::Create("Head");
    auto& knot = head.AddComponent<Knot_Head>();
    rt.Step(1);
    rt.Step(5);
    // Six steps without moving leave just the starting point in the trail.
    EXPECT_EQ(knot.points().size(), 1u);
    // 700 moves run past the limit, and the size is checked after each one so that a brief
    // overshoot is caught too.
    for (int frame = 0; frame < 700; ++frame) {
        head.transform().SetPosition({0.01f * static_cast<float>(frame + 1), 0, 0});
        rt.Step(1);
        ASSERT_LE(knot.points().size(), Knot_Head::kMaxPoints);
    }
    EXPECT_EQ(knot.points().size(), Knot_Head::kMaxPoints);
    // The last move put the head at 0.01 * 700 = 7, and that point is at the front: the trail runs
    // from newest to oldest.
    EXPECT_FLOAT_EQ(knot.points().front().x, 7.0f);
}

// The head keeps its segments' lengths and their running sums between the cars' lookups; any
// change of the trail (a new point, the oldest one dropped, a fresh start) must show in the next
// lookup, bit for bit the walk along the trail's points.
TEST_F(HeroCoreTest, TheHeadsTrailLookupAgreesWithTheWalkAsTheTrailChanges) {
    GameObject& head = GameObject::Create("Head");
    auto& knot = head.AddComponent<Knot_Head>();
    rt.Step(1);
    // Asked far first, then near, then at a point's own distance and past the end.
    const std::vector<float> distances{40.0f, 0.75f, 1.5f, 2.25f, 0.0f, -1.0f, 1e-6f, 3.0f, 500.0f};
    auto agrees = [&](const char* when) {
        SCOPED_TRACE(when);
        for (float d : distances) {
            const Vector3 kept = knot.PositionAtDistance(d);
            const Vector3 walked = GameExtension::GetPositionAtDistance(knot.points(), d);
            // Compared with == and not with a tolerance, since the kept sums must give exactly
            // what the walk gives. A failed ASSERT leaves the lambda, not the whole test.
            ASSERT_TRUE(kept.x == walked.x && kept.y == walked.y && kept.z == walked.z)
                << "at " << d << ": (" << kept.x << ", " << kept.y << ", " << kept.z << ") vs (" << walked.x << ", "
                << walked.y << ", " << walked.z << ")";
        }
    };
    agrees("one point");
    for (int frame = 0; frame < 700; ++frame) {
        // A curve with uneven steps, a still frame now and then, and a point's own distance
        // falling exactly on a sum now and then.
        const float t = 0.013f * static_cast<float>(frame);
        const float step = frame % 7 == 0 ? 0.0f : 1.0f;
        const Vector3 at = head.transform().position();
        head.transform().SetPosition({at.x + step * 0.05f * std::cos(t), at.y + step * 0.05f * std::sin(3.0f * t), 0.01f * t});
        rt.Step(1);
        agrees(frame < 600 ? "growing" : "full, dropping its oldest");
    }
    // Sums kept from the long trail would be wrong for this new single point, so the lookups are
    // compared before and after it grows.
    knot.ResetTrail({3, 4, 5});
    agrees("started again");
    head.transform().SetPosition({3.5f, 4, 5});
    rt.Step(1);
    agrees("a step after the start");
}

TEST_F(HeroCoreTest, TheRevivalBlastHitsWithinTenUnitsAndSweepsBulletsAway) {
    GameObject& hero = MakeHero();
    Damager lethal{.damage = 5000};
    intake->TakeDamage(&lethal);
    ASSERT_FALSE(hero.activeSelf());

    // Builds a minimal target. It has no ObjectInit, so its data is initialised by hand once the
    // damage intake is attached.
    auto enemyAt = [](Vector3 at) -> Base_Data& {
        GameObject& o = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
        o.transform().SetPosition(at);
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>({.radius = 0.2f});
        auto& data = o.AddComponent<Base_Data>({.healthy = 6000});
        o.AddComponent<Base_TakeDamage>();
        data.OnObjectInited();
        return data;
    };
    // The blast reaches 10 units, so the enemy at 6 is hit and the one at 12 is not. Health of
    // 6000 outlasts the 5000 damage and leaves 1000 to measure.
    Base_Data& near = enemyAt({6, 0, 0});
    Base_Data& far = enemyAt({12, 0, 0});
    GameObject& bullet = GameObject::Create("Bullet", {.layer = LayerMask::NameToLayer("BulletEnemy")});
    bullet.transform().SetPosition({0, 3, 0});
    bullet.AddComponent<CircleCollider2D>({.radius = 0.1f, .isTrigger = true});
    rt.Step(1);

    reborn->Reborn();
    EXPECT_TRUE(hero.activeSelf());
    EXPECT_FLOAT_EQ(heroData->hp, 1000);
    EXPECT_FLOAT_EQ(near.hp, 1000);
    EXPECT_FLOAT_EQ(far.hp, 6000);
    EXPECT_FALSE(bullet.activeSelf());
    // The damage is there as soon as Reborn returns, but the push shows in the position only after
    // a step.
    rt.Step(1);
    EXPECT_GT(near.transform().position().x, 6.0f) << "pushed away from the hero";
}

TEST_F(HeroCoreTest, TalentsHealTheHeroAndATopLevelShakesTheFieldAroundIt) {
    HealDatabase heal;
    heal.talentID = TalentID::heal;
    heal.consume = true;
    heal.ratioHealWithMaxHp = 0.25f;
    AddTalentTable(heal);
    GameObject& hero = MakeHero();
    hero.AddComponent<Hero_TalentHealCatcher>();
    hero.AddComponent<Hero_ShockWave>({.layerTarget = LayerMask::GetMask("Enemy")});
    auto enemyAt = [](float x) -> Base_Data& {
        GameObject& o = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
        o.transform().SetPosition({x, 0, 0});
        o.AddComponent<CircleCollider2D>({.radius = 0.2f});
        auto& data = o.AddComponent<Base_Data>({.healthy = 1000});
        o.AddComponent<Base_TakeDamage>();
        data.OnObjectInited();
        return data;
    };
    Base_Data& near = enemyAt(15);
    Base_Data& far = enemyAt(25);
    // Gives the parts added to the hero after MakeHero a frame to start before talents arrive.
    rt.Step(1);

    // Lowered by hand to leave room for the heal: a quarter of 1000 maximum health is 250, so 100
    // becomes 350.
    heroData->hp = 100;
    GamePlay_Data::AddTalent(TalentID::heal);
    EXPECT_FLOAT_EQ(heroData->hp, 350);

    // Five levels of a talent do no harm to the field. The sixth sets off the shock, which takes
    // 500 from the enemy at 15 units and does not reach the one at 25.
    for (int level = 1; level <= 5; ++level) GamePlay_Data::AddTalent(TalentID::sawBlade);
    EXPECT_FLOAT_EQ(near.hp, 1000);
    GamePlay_Data::AddTalent(TalentID::sawBlade);
    EXPECT_FLOAT_EQ(near.hp, 500);
    EXPECT_FLOAT_EQ(far.hp, 1000);
}

TEST_F(HeroCoreTest, TheContactAreaHitsSolidTargetsTwiceATickAndTriggersOnce) {
    GameObject& area = GameObject::Create("Area");
    area.AddComponent<CircleCollider2D>({.radius = 1.0f, .isTrigger = true});
    area.AddComponent<Hero_AttackCollision>({.layerTarget = LayerMask::GetMask("Enemy"), .damage = 10, .timeAttack = 0.1f});
    auto target = [](bool trigger) -> Base_Data& {
        GameObject& o = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
        o.transform().SetPosition({0.5f, 0, 0});
        o.AddComponent<CircleCollider2D>({.radius = 0.2f, .isTrigger = trigger});
        auto& data = o.AddComponent<Base_Data>({.healthy = 1000});
        o.AddComponent<Base_TakeDamage>();
        data.OnObjectInited();
        return data;
    };
    Base_Data& solid = target(false);
    Base_Data& trigger = target(true);
    // A quarter of a second holds two ticks of 0.1 s. The solid target takes 10 damage twice in
    // each, 40 in total, and the trigger once in each, 20 in total.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(solid.hp, 960);
    EXPECT_FLOAT_EQ(trigger.hp, 980);
}

}  // namespace
