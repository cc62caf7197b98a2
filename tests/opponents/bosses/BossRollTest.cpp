/*
 * Takes three rolling bosses through their phases: a stand-up with a warning arrow, the roll
 * itself and a back animation. Two flags give the tests their timing: the arrow going off means
 * that the roll begins, and action is true while the back animation runs. The target is fixed when
 * the roll begins, so the hero is moved both before and after that moment. The collider radius is
 * read along the way, as it must be back at 0.5 once the move is over.
 */
#include <gtest/gtest.h>

#include "opponents/bosses/actions/Boss11_RollAttack.h"
#include "opponents/bosses/actions/Boss5_RollAttack.h"
#include "opponents/bosses/actions/Boss7_RollAttack.h"
#include "opponents/support/BossMoveFixture.h"

using namespace engine;

namespace {

class BossRollTest : public bosstest::BossMoveFixture {
protected:
    template <typename T = Boss5_RollAttack>
    T& Roller(Vector3 at) {
        GameObject& boss = BossBody(at);
        auto& arrow = GameObject::Create("Arrow", {.parent = Part(boss, "Body"), .active = false});
        T& roll = boss.AddComponent<T>();
        roll.body = Part(boss, "Body");
        roll.stateUp = "roll_up";
        roll.stateRoll = "roll";
        roll.stateBack = "roll_back";
        // The arrow starts inactive, so seeing it active later proves that the move itself has
        // switched it on.
        roll.arrowWarning = &arrow;
        boss.SetActive(true);
        return roll;
    }
    static float Radius(BossRoll& roll) { return roll.GetComponent<CircleCollider2D>()->radius(); }
};

TEST_F(BossRollTest, TheBodyDoublesFromTheStandUpToTheBackAndTheRollGoesToWhereTheHeroStoodAtItsStart) {
    struct Case {
        int kind;
        float pace;
    };
    for (Case c : {Case{5, 7.2f}, Case{7, 7.2f}, Case{11, 9.0f}}) {
        SCOPED_TRACE(c.kind);
        hero->transform().SetPosition({-8, 0, 0});
        BossRoll& roll = c.kind == 5   ? static_cast<BossRoll&>(Roller<Boss5_RollAttack>({0, 0, 0}))
                         : c.kind == 7 ? static_cast<BossRoll&>(Roller<Boss7_RollAttack>({0, 0, 0}))
                                       : static_cast<BossRoll&>(Roller<Boss11_RollAttack>({0, 0, 0}));
        EXPECT_FLOAT_EQ(roll.Action(), c.pace);
        rt.Step(1);
        EXPECT_TRUE(roll.arrowWarning->activeSelf());
        EXPECT_FLOAT_EQ(Radius(roll), 0.5f);
        rt.Step(60);
        EXPECT_FLOAT_EQ(Radius(roll), 1.0f);
        // The hero steps aside during the stand-up: the roll still heads for where it is then.
        hero->transform().SetPosition({0, -8, 0});
        rt.StepUntil([&] { return !roll.arrowWarning->activeSelf(); }, 60);
        const float start = Now();
        // Moved again once the roll is under way: a target that still followed the hero would now
        // read (6, 6).
        hero->transform().SetPosition({6, 6, 0});
        EXPECT_EQ(roll.rollTarget(), Vector3(0, -8, 0));
        rt.StepUntil([&] { return roll.action; }, 120);
        // 8 units at 10 a second.
        EXPECT_NEAR(Now() - start, 0.8f, 0.05f);
        EXPECT_NEAR(At(roll.gameObject()).y, -8.0f, 0.11f);
        EXPECT_FLOAT_EQ(Radius(roll), 1.0f);
        // GetCurrent() gives null for a track with nothing playing, so the ASSERT has to come
        // before the name is read.
        auto* track = roll.skeletonAnimation->state().GetCurrent(2);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->animationName(), "roll_back");
        rt.StepUntil([&] { return !roll.action; }, 60);
        EXPECT_FLOAT_EQ(Radius(roll), 0.5f);
        // Takes this boss off the field, so that the next case has the hero to itself.
        roll.gameObject().SetActive(false);
    }
}

TEST_F(BossRollTest, ARollStopsAfterFiveSecondsAndAHeroOnTheBossGivesNoRollAtAll) {
    BossRoll& roll = Roller({0, 0, 0});
    // At 1 unit a second a hero 12 units away is out of reach, so the time limit ends the roll: 5
    // s bring the boss to x = -5.
    roll.speed = 1.0f;
    hero->transform().SetPosition({-12, 0, 0});
    roll.Action();
    rt.StepUntil([&] { return !roll.arrowWarning->activeSelf(); }, 200);
    const float start = Now();
    rt.StepUntil([&] { return roll.action; }, 60 * 8);
    EXPECT_NEAR(Now() - start, 5.0f, 0.05f);
    EXPECT_NEAR(At(roll.gameObject()).x, -5.0f, 0.1f);

    // The first move has to be over, because action is checked again below and a value left from
    // this run would prove nothing.
    rt.StepUntil([&] { return !roll.action; }, 60);
    // Out of the physics, so the two bodies do not shove each other apart.
    hero->GetComponent<CircleCollider2D>()->SetEnabled(false);
    hero->transform().SetPosition(At(roll.gameObject()) + Vector3(0.05f, 0, 0));
    const Vector3 before = At(roll.gameObject());
    roll.Action();
    rt.StepUntil([&] { return !roll.arrowWarning->activeSelf(); }, 200);
    // action is already true when the arrow goes off, while a real roll leaves it false until the
    // boss has stopped.
    EXPECT_TRUE(roll.action) << "straight into the back animation";
    EXPECT_EQ(At(roll.gameObject()), before);
}

}  // namespace
