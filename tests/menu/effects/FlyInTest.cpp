// The reward fly-in: one icon a frame from around the start, each landing on its counter on the
// real clock; icons are made once and reused.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "menu/effects/BonusEffect.h"

namespace menutest {
namespace {

using engine::GameObject;
using engine::Vector3;

class FlyInTest : public ::testing::Test {
protected:
    FlyInTest() {
        start.transform().SetPosition({-2, -3, 0});
        target.transform().SetPosition({3, 7, 0});
    }
    ~FlyInTest() override { engine::Time::SetTimeScale(1.0f); }

    void Show() {
        burst.Show(start.transform(), target.transform(), "icon_gold", [this] {
            ++landed;
            landings.push_back(target.transform().position());
        });
    }
    int Made() const { return static_cast<int>(burst.listSeed().size()); }

    engine::Runtime rt{{.headless = true, .seed = 3, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}}};
    GameObject& start = GameObject::Create("Chest");
    GameObject& target = GameObject::Create("GoldCounter");
    BE::BonusEffect& burst = GameObject::Create("Effects").AddComponent<BE::BonusEffect>();
    int landed = 0;
    std::vector<Vector3> landings;
};

TEST_F(FlyInTest, OneShowSendsFiftyIconsOverFiftyFramesAndEachArrivalRunsTheCallbackWhileTheGameIsPaused) {
    // The speeds are the scene's; two real seconds on the curve keep every icon in the air
    // while the burst leaves.
    burst.speedSeed = {0.5f, 0.5f};
    engine::Time::SetTimeScale(0.0f);
    Show();
    EXPECT_EQ(Made(), 1) << "the first icon leaves at once";
    for (int frame = 2; frame <= 55; ++frame) {
        rt.Step(1);
        ASSERT_EQ(Made(), std::min(frame, 50)) << "one a frame, frame " << frame;
        ASSERT_EQ(burst.flying(), std::min(frame, 50));
    }
    ASSERT_EQ(landed, 0);
    ASSERT_TRUE(rt.StepUntil([this] { return landed == 50; }, 60 * 10));
    EXPECT_EQ(burst.flying(), 0);
    rt.Step(60);
    EXPECT_EQ(landed, 50) << "once per icon";
    for (const auto& seed : burst.listSeed()) {
        EXPECT_EQ(seed->name, "Seed");
        EXPECT_FALSE(seed->activeSelf()) << "a landed icon is free again";
    }
}

TEST_F(FlyInTest, IconsFollowAMovingTargetAndLeaveFromAMovedStart) {
    burst.countSeed = 20;
    Show();
    rt.Step(9);
    const Vector3 newStart{4, -6, 0};
    start.transform().SetPosition(newStart);
    rt.Step(1);
    // The icon just sent left from around the start's new place.
    const Vector3 sent = burst.listSeed().back()->transform().position();
    EXPECT_LE(std::abs(sent.x - newStart.x), 0.501f);
    EXPECT_LE(std::abs(sent.y - newStart.y), 0.501f);

    const Vector3 moved{-4, 8, 0};
    target.transform().SetPosition(moved);
    ASSERT_TRUE(rt.StepUntil([this] { return landed == 20; }, 60 * 20));
    for (const Vector3& at : landings) EXPECT_EQ(at, moved);
    for (const auto& seed : burst.listSeed()) {
        EXPECT_LT((seed->transform().position() - moved).sqrMagnitude(), 1e-8f) << "landed on the counter where it is now";
    }
}

TEST_F(FlyInTest, AShowWhileIconsFlyMakesNewOnesAndOneAfterTheyLandedReusesThem) {
    burst.countSeed = 30;
    burst.speedSeed = {0.2f, 0.2f};  // five real seconds on the curve alone
    Show();
    rt.Step(35);
    ASSERT_EQ(landed, 0);
    ASSERT_EQ(burst.flying(), 30);
    Show();
    rt.Step(35);
    EXPECT_EQ(Made(), 60) << "none of the first thirty had landed";

    ASSERT_TRUE(rt.StepUntil([this] { return landed == 60; }, 60 * 30));
    Show();
    rt.Step(35);
    EXPECT_EQ(Made(), 60) << "the landed icons fly again";
    EXPECT_EQ(burst.flying(), 30);
}

}  // namespace
}  // namespace menutest
