/*
 * Follows three jump moves from take-off to landing and checks what is switched off in the air,
 * where the boss comes down and whom it hurts. The number of marks, hints, smokes and landing
 * effects tells the tests which phase has been reached. In the first test the hero moves between
 * phases to show which of its positions the jump uses. Jumper() wires up the two moves that have
 * the same fields; the third uses other effects and is built in its own test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/damage/Blood.h"
#include "opponents/bosses/actions/Boss11_JumpAttack.h"
#include "opponents/bosses/actions/Boss3_JumpAttack.h"
#include "opponents/bosses/actions/Boss_Jump.h"
#include "opponents/support/BossMoveFixture.h"

using namespace engine;

namespace {

// Finds whatever on the boss layer is near the field's centre, as a hero weapon would.
class Seeker : public Base_FindTarget {
public:
    Vector2 posCheck() const override { return {0, 0}; }
    float range() const override { return 50.0f; }
};

class BossJumpTest : public bosstest::BossMoveFixture {
protected:
    template <typename T>
    T& Jumper(Vector3 at) {
        GameObject& boss = BossBody(at);
        // Shadow and bar are separate children of the boss, so a test can tell which of them a
        // jump has switched off, and when.
        auto& shadow = GameObject::Create("Shadow", {.parent = &boss.transform()});
        auto& bar = GameObject::Create("Bar", {.parent = &boss.transform()});
        T& jump = boss.AddComponent<T>();
        jump.layerTarget = LayerMask::GetMask("Hero");
        jump.stateUp = "up";
        jump.stateDown = "down";
        jump.warningSource = CountedTemplate("Mark");
        jump.landBreakSource = CountedTemplate("Land");
        jump.shadowObj = &shadow;
        jump.bloodObj = &bar;
        boss.SetActive(true);
        return jump;
    }
};

TEST_F(BossJumpTest, TheEleventhBossLandsWhereTheHeroWasAtTheUpEventMoreThanTwoSecondsEarlier) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
    Boss11_JumpAttack& jump = Jumper<Boss11_JumpAttack>({8, 0, 0});
    auto& col = *jump.GetComponent<CircleCollider2D>();
    hero->transform().SetPosition({-3, 2, 0});
    EXPECT_FLOAT_EQ(jump.Action(), 6.5f);
    rt.Step(2);
    EXPECT_FALSE(col.enabled());
    EXPECT_FALSE(jump.bloodObj->activeSelf());
    // The up event comes 0.5 s in; the hero moves away just after and comes back to be missed.
    rt.StepUntil([&] { return Count("Mark") == 1; }, 120);
    const float up = Now();
    EXPECT_FALSE(jump.shadowObj->activeSelf());
    hero->transform().SetPosition({5, -4, 0});
    rt.StepUntil([&] { return Count("Land") == 1; }, 60 * 5);
    EXPECT_GT(Now() - up, 2.0f);
    EXPECT_EQ(At(jump.gameObject()), Vector3(-3, 2, 0));
    EXPECT_TRUE(col.enabled());
    EXPECT_TRUE(jump.bloodObj->activeSelf());
    EXPECT_TRUE(jump.shadowObj->activeSelf());
    EXPECT_TRUE(hurt->hits.empty()) << "the hero left the marked spot";

    // Standing on the mark, the hero takes the reduced hit.
    hero->transform().SetPosition({-3, 5, 0});
    // The boss now rests at (-3, 2), 3 units below the hero. As the hero stays put this time, mark
    // and landing are both at (-3, 5), and a hit of 1000 less 20 % gives 800, once.
    jump.Action();
    rt.StepUntil([&] { return Count("Land") == 2; }, 60 * 5);
    EXPECT_EQ(hurt->hits, std::vector<float>{800.0f});
}

TEST_F(BossJumpTest, TheThirdBossHasNoColliderBarOrShadowInTheAirAndComesDownTwoSecondsAfterItStarted) {
    Boss3_JumpAttack& jump = Jumper<Boss3_JumpAttack>({-6, 0, 0});
    auto& col = *jump.GetComponent<CircleCollider2D>();
    hero->transform().SetPosition({2, 1, 0});
    EXPECT_FLOAT_EQ(jump.Action(), 7.0f);
    // Unlike the eleventh boss, this one sets its mark inside Action(), before a single step has
    // run.
    EXPECT_EQ(Count("Mark"), 1);
    rt.Step(50);
    for (GameObject* part : {jump.shadowObj.Get(), jump.bloodObj.Get()}) EXPECT_FALSE(part->activeSelf());
    EXPECT_FALSE(col.enabled());
    // 50 steps (0.83 s) in, the position has not changed: at this point it is the disabled
    // collider that takes the boss out of reach, not distance.
    EXPECT_EQ(At(jump.gameObject()), Vector3(-6, 0, 0));
    rt.StepUntil([&] { return At(jump.gameObject()) == Vector3(2, 1, 0); }, 200);
    EXPECT_NEAR(Now(), 2.0f, 0.03f);
    EXPECT_FALSE(col.enabled()) << "until the landing event";
    rt.StepUntil([&] { return Count("Land") == 1; }, 60);
    EXPECT_TRUE(col.enabled());
    EXPECT_TRUE(jump.bloodObj->activeSelf());
    // No upgrade is set in this test, so the hit is the full 1000.
    EXPECT_EQ(hurt->hits, std::vector<float>{1000.0f});
}

TEST_F(BossJumpTest, TheSharedJumpHitsRawWithinItsRangeAfterOneAndAHalfSecondsAwayFromTheField) {
    // Set to show that this jump ignores it: the hits below stay at 10000 instead of dropping to
    // 8000.
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
    GameObject& boss = BossBody({5, 5, 0});
    Boss_Jump& jump = boss.AddComponent<Boss_Jump>();
    jump.layerTarget = LayerMask::GetMask("Hero");
    jump.hintSource = CountedTemplate("Hint");
    jump.smokeSource = CountedTemplate("Smoke");
    boss.SetActive(true);
    auto& seeker = GameObject::Create("Weapon").AddComponent<Seeker>();
    // The seeker searches the boss layer within 50 of the origin. Its empty result while the boss
    // is at kAway shows that a weapon searching the field no longer finds the boss.
    seeker.layerTarget = LayerMask::GetMask("Boss");
    // A bystander 3.9 from the spot is hit as well, one 4.1 away is not.
    auto standAt = [](Vector3 at) -> bosstest::Hurt& {
        auto& o = GameObject::Create("Bystander", {.layer = LayerMask::NameToLayer("Hero")});
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>({.radius = 0.05f});
        return o.AddComponent<bosstest::Hurt>();
    };
    bosstest::Hurt& near = standAt({3.9f, 0, 0});
    // Distances count from the origin, where the boss comes down: the hit reaches the bystander at
    // 3.9 and not this one at 4.2.
    bosstest::Hurt& far = standAt({0, -4.2f, 0});

    EXPECT_FLOAT_EQ(jump.Action(), 5.0f);
    rt.Step(1);
    ASSERT_EQ(Count("Hint"), 1);
    rt.StepUntil([&] { return At(boss) == Boss_Jump::kAway; }, 60);
    const float away = Now();
    EXPECT_NEAR(away, 0.5f, 0.03f);
    EXPECT_EQ(Count("Smoke"), 1);
    EXPECT_TRUE(seeker.FindTargets().empty());
    // Leaving at 0.5 s and staying away for 1.5 s puts the landing at about 2 s. One smoke belongs
    // to the departure and the second to the landing.
    rt.StepUntil([&] { return !(At(boss) == Boss_Jump::kAway); }, 200);
    EXPECT_NEAR(Now() - away, 1.5f, 0.03f);
    EXPECT_EQ(At(boss), Vector3::zero);
    EXPECT_EQ(Count("Smoke"), 2);
    EXPECT_EQ(hurt->hits, std::vector<float>{10000.0f});
    EXPECT_EQ(near.hits, std::vector<float>{10000.0f});
    EXPECT_TRUE(far.hits.empty());
}

}  // namespace
