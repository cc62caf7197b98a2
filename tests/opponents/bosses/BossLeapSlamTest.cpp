/*
 * Checks boss moves that turn toward the hero, leap and slam, and one that stays in place and
 * switches on a beam. Leap() builds the wanted move with its hit centre ahead of the body,
 * Action() starts it and Finish() runs it to its end. A leap goes by the spot marked at its start,
 * while a slam hits whoever is near the centre when the animation's event comes; moving the hero
 * in between tells the two apart. Where 800 is expected, it is 1000 cut by the 20 % upgrade.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "battle/hero/Hero_Data.h"
#include "battle/projectiles/Laser.h"
#include "core/events/EventDispatcher.h"
#include "opponents/bosses/Boss2_IceManager.h"
#include "opponents/bosses/actions/Boss1_AttackArea.h"
#include "opponents/bosses/actions/Boss2_AttackArea.h"
#include "opponents/bosses/actions/Boss2_AttackStep2.h"
#include "opponents/bosses/actions/Boss3_AttackArea.h"
#include "opponents/bosses/actions/Boss3_CastSkillShoot.h"
#include "opponents/support/BossMoveFixture.h"

using namespace engine;

namespace {

class BossLeapSlamTest : public bosstest::BossMoveFixture {
protected:
    template <typename T>
    T& Leap(Vector3 at, const char* state = "attack") {
        GameObject& boss = BossBody(at);
        // The slam lands 1.5 ahead of the body.
        auto& centre = GameObject::Create("Centre", {.parent = Part(boss, "Body")});
        // The offset belongs to a child of Body, so it swings round with the body and points at
        // the hero after the turn.
        centre.transform().SetLocalPosition({1.5f, 0, 0});
        T& leap = boss.AddComponent<T>();
        leap.posCenterArea = &centre.transform();
        leap.body = Part(boss, "Body");
        leap.layerTarget = LayerMask::GetMask("Hero");
        leap.stateAttack = state;
        leap.warningObject = CountedTemplate("Mark");
        leap.landBrokenSource = CountedTemplate("Land");
        boss.SetActive(true);
        return leap;
    }
    // Runs until the leap's run has taken its marker back.
    void Finish(BossLeapSlam& leap) {
        // The marker has to appear first: warning is null before the leap starts, and waiting for
        // null would end at once. The 60 steps at the end let the rest of the slam animation and
        // its events play out.
        rt.Step(2);
        rt.StepUntil([&] { return !leap.warning; }, 600);
        rt.Step(60);
    }
};

TEST_F(BossLeapSlamTest, TheLeapStopsTheCentresReachShortOfTheHeroAfterATurnOfOneAndAHalfSeconds) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
    struct Case {
        int kind;
        float start;
        // Expected x at the end. The hero is at 0 and the centre reaches 1.5, so a start at 10
        // stops at 1.5 and one at -10 stops at -1.5; 1.0 and 1.2 are already within 1.5 and stay
        // as they are.
        float stop;
        float pace;
    };
    // Within reach the boss stays where it is and slams there.
    for (Case c : {Case{1, 10, 1.5f, 3}, Case{2, -10, -1.5f, 5}, Case{1, 1.0f, 1.0f, 3}, Case{2, 1.2f, 1.2f, 5}}) {
        // Gives a failing case its own number: kind 2 from -10 reads 190, kind 1 from 10 reads
        // 110.
        SCOPED_TRACE(c.kind * 100 + c.start);
        hurt->hits.clear();
        // Hits and handed-out objects would add up over the cases; emptying both lets the expected
        // numbers stand for one leap.
        bosstest::Counted::handedOut.clear();
        // Both branches are cast to the base class because a conditional expression needs one
        // common type.
        BossLeapSlam& leap = c.kind == 1 ? static_cast<BossLeapSlam&>(Leap<Boss1_AttackArea>({c.start, 0, 0}))
                                         : static_cast<BossLeapSlam&>(Leap<Boss2_AttackArea>({c.start, 0, 0}));
        EXPECT_FLOAT_EQ(leap.Action(), c.pace);
        rt.Step(1);
        ASSERT_TRUE(leap.warning);
        EXPECT_EQ(leap.warning->transform().localScale(), Vector3(3.5f, 3.5f, 3.5f));
        EXPECT_EQ(At(*leap.warning), At(*hero));
        // 1 + 87 steps are 88, or 1.47 s, just short of the 1.5 s turn, so the boss must not have
        // moved at all.
        rt.Step(87);
        EXPECT_EQ(At(leap.gameObject()).x, c.start) << "still turning";
        Finish(leap);
        EXPECT_NEAR(At(leap.gameObject()).x, c.stop, 0.1f);
        EXPECT_EQ(bosstest::BossFixture::Count("Mark"), 1);
        // Two events, two hits of the reduced 1000, and a landing effect of the slam's size each.
        EXPECT_EQ(hurt->hits, (std::vector<float>{800.0f, 800.0f}));
        EXPECT_EQ(bosstest::BossFixture::Count("Land"), 2);
        leap.gameObject().SetActive(false);
    }
}

TEST_F(BossLeapSlamTest, TheSlamHitsWhereTheCentreIsAtTheEventNotWhereTheMarkWas) {
    Boss1_AttackArea& leap = Leap<Boss1_AttackArea>({10, 0, 0});
    leap.Action();
    // One second in, the mark is already set at the origin but the boss is still turning.
    rt.Step(60);
    // The hero runs off while the boss turns; the leap still ends at the marked line.
    hero->transform().SetPosition({-6, 0, 0});
    Finish(leap);
    // At 1.5 the centre lies on the old mark at 0, which is 6 units from where the hero is now.
    EXPECT_NEAR(At(leap.gameObject()).x, 1.5f, 0.1f);
    EXPECT_TRUE(hurt->hits.empty());
}

TEST_F(BossLeapSlamTest, TheThirdBossHitsForAQuarterOfTheHeroAndAfterItsAuraForFixedMoreAndPushesOnlyBodies) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
    // Must be in place before Leap(), since the slam takes its damage from it during set-up: a
    // quarter of 1000 is 250, known before Action() runs, and 200 after the upgrade.
    auto& data = hero->AddComponent<Hero_Data>();
    data.maxHp = 1000;
    data.hp = 1000;
    // A second target that has no body of its own.
    auto& post = GameObject::Create("Post", {.layer = LayerMask::NameToLayer("Hero")});
    post.transform().SetPosition({0, 1, 0});
    post.AddComponent<CircleCollider2D>({.radius = 0.3f});
    auto& postHurt = post.AddComponent<bosstest::Hurt>();

    Boss3_AttackArea& area = Leap<Boss3_AttackArea>({6, 0, 0}, "single");
    Boss3_AttackCollision& collision = Leap<Boss3_AttackCollision>({-6, 0, 0}, "single");
    EXPECT_FLOAT_EQ(area.damage, 250.0f);
    area.Action();
    Finish(area);
    EXPECT_EQ(hurt->hits, std::vector<float>{200.0f});
    EXPECT_EQ(postHurt.hits, std::vector<float>{200.0f});
    // The boss leaps to the left from x = 6, yet the push goes to the right, so its direction does
    // not come from the leap.
    EXPECT_GT(heroBody->velocity().x, 0.0f) << "pushed along the boss's right axis";

    // The aura's event, twice; a later change of the hero's health changes nothing.
    EventDispatcher::PostEvent(EventID::BossNew3CastSkill);
    EventDispatcher::PostEvent(EventID::BossNew3CastSkill);
    data.maxHp = 4000;
    for (Boss3_AttackArea* slam : {&area, static_cast<Boss3_AttackArea*>(&collision)}) {
        EXPECT_FLOAT_EQ(slam->damage, 261.25f);
        // damager holds what is really dealt, here 209, while damage stays the figure before the
        // upgrade.
        EXPECT_FLOAT_EQ(slam->damager.damage, 261.25f * 0.8f);
    }
    hurt->hits.clear();
    // The first slam has pushed the hero, so it is stopped and put back on the spot that the
    // second one aims for.
    heroBody->SetVelocity({0, 0});
    hero->transform().SetPosition({0, 0, 0});
    collision.Action();
    Finish(collision);
    EXPECT_EQ(hurt->hits, std::vector<float>{261.25f * 0.8f});
}

TEST_F(BossLeapSlamTest, TheIceLeapLeavesItsWallAndTheBossPassableForEightSecondsUnlessItLeapsAgain) {
    engine::Templates::Register("Wall", []() -> GameObject& {
        auto& o = GameObject::Create("Wall");
        o.AddComponent<bosstest::Counted>();
        o.AddComponent<Boss2_IceManager>();
        return o;
    });
    Boss2_AttackStep2& ice = Leap<Boss2_AttackStep2>({8, 0, 0}, "single");
    ice.iceBarrier = engine::Templates::Get("Wall");
    auto& col = *ice.GetComponent<CircleCollider2D>();
    col.SetIsTrigger(true);
    ice.Action();
    rt.Step(1);
    EXPECT_EQ(ice.warning->transform().localScale(), Vector3::one) << "the ice mark keeps its own size";
    // wasEscape turns true at the slam, which is where the eight seconds start.
    rt.StepUntil([&] { return ice.wasEscape; }, 600);
    const float slam = Now();
    EXPECT_FALSE(ice.warning);
    EXPECT_TRUE(col.isTrigger());
    EXPECT_EQ(Count("Wall"), 1);
    EXPECT_TRUE(hurt->hits.empty());
    rt.StepUntil([&] { return !col.isTrigger(); }, 60 * 10);
    EXPECT_NEAR(Now() - slam, 8.0f, 0.05f);

    // A new leap within the eight seconds makes the boss solid as it starts.
    ice.Action();
    // Were wasEscape still true from the first leap, this wait would end at once with the boss
    // solid, and the ASSERT after it would fail.
    rt.StepUntil([&] { return ice.wasEscape; }, 600);
    ASSERT_TRUE(col.isTrigger());
    ice.Action();
    // 92 steps are 1.53 s, just past the turn of 1.5 s. The eight seconds since the last slam are
    // far from over, so it is the new leap that has made the boss solid.
    rt.Step(60 + 30 + 2);
    EXPECT_FALSE(col.isTrigger()) << "solid from the leap on";
    EXPECT_GT(ice.timeEscape, 0.0f);
}

TEST_F(BossLeapSlamTest, TheTowerShotStaysInPlaceAndSwitchesTheBeamOnForGood) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
    Boss3_CastSkillShoot& shot = Leap<Boss3_CastSkillShoot>({5, 0, 0}, "single");
    auto& tower = GameObject::Create("Tower", {.parent = &shot.transform()});
    auto& laser = GameObject::Create("Laser", {.parent = &tower.transform(), .active = false});
    laser.AddComponent<Laser>();
    shot.towerGun = &tower.transform();
    shot.laserObj = &laser;
    // Straight above the boss, so a tower that aims at the hero ends with its up axis along y.
    hero->transform().SetPosition({5, 4, 0});
    shot.Action();
    // The beam comes on between 100 and 120 steps, or 1.67 and 2 s, and must still be on six
    // seconds after that.
    rt.Step(100);
    EXPECT_FALSE(laser.activeSelf());
    rt.Step(20);
    ASSERT_TRUE(laser.activeSelf());
    EXPECT_EQ(laser.GetComponent<Laser>()->layerTarget, LayerMask::GetMask("Hero"));
    EXPECT_FLOAT_EQ(laser.GetComponent<Laser>()->damager.damage, 800.0f);
    EXPECT_NEAR(tower.transform().up().y, 1.0f, 1e-4f);
    rt.Step(60 * 6);
    EXPECT_TRUE(laser.activeSelf());
    EXPECT_EQ(At(shot.gameObject()), Vector3(5, 0, 0));
    EXPECT_EQ(Count("Mark"), 0);
}

}  // namespace
