/*
 * Runs three boss moves that travel by themselves, frame by frame, and checks the boss's position
 * along the way. Timing comes from step counts at 60 steps a second, so Step(60) is one second.
 * Where the hero stands decides where a move heads, so the tests place the hero between phases and
 * then look at which way the boss went. Set-up follows one order: fill the component's fields,
 * activate the boss, place the hero, call Action() and step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/enemy/Enemy_Motor.h"
#include "opponents/bosses/actions/Boss_FollowPlayer.h"
#include "opponents/bosses/actions/Boss_Gore.h"
#include "opponents/bosses/actions/Boss_GoreReflection.h"
#include "opponents/support/BossMoveFixture.h"

using namespace engine;

namespace {

class BossChargeTest : public bosstest::BossMoveFixture {
protected:
    BossChargeTest() {
        // The charges move the boss by hand; the hero keeps out of the way.
        hero->GetComponent<CircleCollider2D>()->SetEnabled(false);
    }
    // The fields are filled before SetActive(true), so the component finds them set when it
    // starts. With walls false the mask is left unset and the charge has no layer to look for.
    Boss_GoreReflection& Charger(Vector3 at, bool walls) {
        GameObject& boss = BossBody(at);
        auto& charge = boss.AddComponent<Boss_GoreReflection>();
        charge.body = Part(boss, "Body");
        if (walls) charge.layerWall = LayerMask::GetMask("Wall");
        boss.SetActive(true);
        return charge;
    }
};

TEST_F(BossChargeTest, TheChaseStopsTheMotorAfterFiveSeconds) {
    GameObject& boss = BossBody({6, 0, 0});
    boss.AddComponent<Enemy_Motor>({.speed = 2.0f});
    auto& chase = boss.AddComponent<Boss_FollowPlayer>();
    boss.AddComponent<Base_Data>({.healthy = 10});
    boss.SetActive(true);
    boss.GetComponent<Base_Data>()->OnObjectInited();
    hero->transform().SetPosition({-6, 0, 0});
    EXPECT_FLOAT_EQ(chase.Action(), 5.0f);
    rt.Step(60);
    EXPECT_TRUE(static_cast<bool>(chase.motor->target));
    EXPECT_LT(At(boss).x, 6.0f);
    // 60 + 242 steps make 302, two past the 300 of five seconds: the target that was there at one
    // second must be gone by now.
    rt.Step(60 * 4 + 2);
    EXPECT_FALSE(static_cast<bool>(chase.motor->target));
}

TEST_F(BossChargeTest, TheGoreMakesThreeDashesEachAimingForTwoAndAHalfSecondsThenTenUnitsASecond) {
    GameObject& boss = BossBody({0, 0, 0});
    auto& gore = boss.AddComponent<Boss_Gore>();
    gore.gun = Part(boss, "Body");
    gore.hintSource = CountedTemplate("Hint");
    boss.SetActive(true);
    hero->transform().SetPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(gore.Action(), 10.0f);
    std::vector<float> starts;
    Vector3 last = At(boss);
    bool wasMoving = false;
    // Twelve seconds cover the whole run, with dashes at 2.5, 5.5 and 8.5 s and the last one
    // ending at 9 s. The hero's moves at about 3 and 6 s come just after a dash has ended, so the
    // legs run from (0, 0) to (5, 0) to (5, 5) to (0, 5), 5 units each.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        rt.Step(1);
        const bool moving = !(At(boss) == last);
        // A dash counts once, on the first moving frame after one that stood still.
        if (moving && !wasMoving) starts.push_back(Now());
        wasMoving = moving;
        last = At(boss);
        // The hero is somewhere else at each mark.
        if (frame == 60 * 3) hero->transform().SetPosition({5, 5, 0});
        if (frame == 60 * 6) hero->transform().SetPosition({0, 5, 0});
    }
    EXPECT_EQ(Count("Hint"), 3);
    ASSERT_EQ(starts.size(), 3u);
    // 2.5 s before each dash moves; the dashes of 5 units take half a second.
    EXPECT_NEAR(starts[0], 2.5f, 0.05f);
    EXPECT_NEAR(starts[1], 2.5f + 0.5f + 2.5f, 0.05f);
    EXPECT_NEAR(starts[2], 2.5f + 0.5f + 2.5f + 0.5f + 2.5f, 0.05f);
    EXPECT_EQ(At(boss), Vector3(0, 5, 0));
}

TEST_F(BossChargeTest, AChargeInOpenGroundGoesStraightForSixSecondsAndAtMostAHundredUnits) {
    // Without wall layers the walls are not seen: the charge goes through the side.
    Boss_GoreReflection& charge = Charger({0, 0, 0}, false);
    charge.GetComponent<CircleCollider2D>()->SetEnabled(false);
    // The hero gives a direction and no end point: it stands 1 unit away, yet the boss runs on to
    // x = 100.
    hero->transform().SetPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(charge.Action(), 15.0f);
    rt.Step(60 * 3 + 31);
    EXPECT_NEAR(At(charge.gameObject()).x, 0.0f, 1.0f);
    rt.Step(60 * 7);
    EXPECT_NEAR(At(charge.gameObject()).x, 100.0f, 1.0f);
    EXPECT_FLOAT_EQ(At(charge.gameObject()).y, 0.0f);
}

TEST_F(BossChargeTest, AWallAheadStopsTheChargeWhichReAimsAtTheHeroAndGoesOn) {
    Boss_GoreReflection& charge = Charger({0, 0, 0}, true);
    hero->transform().SetPosition({5, 0, 0});
    charge.Action();
    rt.Step(60 * 3 + 31);
    // The hero goes to the top while the boss runs at the right side.
    hero->transform().SetPosition({10, 10, 0});
    // lookAtPlayer turns true once the wall has stopped the charge and is false again 48 steps
    // (0.8 s) later, when the boss sets off on its new line.
    rt.StepUntil([&] { return charge.lookAtPlayer; }, 120);
    const Vector3 stop = At(charge.gameObject());
    EXPECT_NEAR(stop.x, 15.0f - 0.5f - 0.75f, 0.5f);
    rt.Step(48);
    EXPECT_FALSE(charge.lookAtPlayer);
    rt.Step(10);
    EXPECT_LT(At(charge.gameObject()).x, stop.x) << "now toward the hero";
    EXPECT_GT(At(charge.gameObject()).y, stop.y);
    rt.Step(60 * 8);
    for (float v : {At(charge.gameObject()).x, At(charge.gameObject()).y}) EXPECT_LT(std::abs(v), 15.0f) << "stays within the walls";
}

}  // namespace
