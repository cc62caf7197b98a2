/*
 * Checks two movers by stepping the runtime: one heads straight for a goal and can be held by a
 * wall, the other follows a list of points at a speed it asks for through a callback. Both report
 * arrival through a callback given along with the goal or path, and the tests use it to tell a
 * real arrival from a mere halt.
 */
#include <gtest/gtest.h>

#include "battle/support/ContentRoot.h"

#include <vector>

#include "battle/movement/PathMovement.h"
#include "battle/movement/PointerMovement.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

class MoversTest : public ::testing::Test {
protected:
    Runtime rt;
};

TEST_F(MoversTest, ABlockedMoverStopsAtTheWallSurfaceAndReportsThatPoint) {
    GameObject& wall = GameObject::Create("Wall", {.layer = LayerMask::NameToLayer("Wall")});
    // The wall is 1 wide and centred on x 3, so the side facing the bullet is at 2.5.
    wall.transform().SetPosition({3, 0, 0});
    wall.AddComponent<BoxCollider2D>({.size = {1, 4}});

    GameObject& bullet = GameObject::Create("Bullet");
    auto& mover = bullet.AddComponent<PointerMovement>(
        {.speed = 10, .useBlock = true, .layerBlock = LayerMask::GetMask("Wall")});
    std::vector<Vector3> reported;
    mover.next = [&reported](const Vector3& p) { reported.push_back(p); };
    bool arrived = false;
    mover.SetDestination({6, 0, 0}, [&arrived] { arrived = true; });
    EXPECT_EQ(mover.direction, Vector2(1, 0));

    rt.Step(60);
    EXPECT_NEAR(bullet.transform().position().x, 2.5f, 0.02f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().x, 2.5f, 0.02f);
    // Blocked is not arrived: the mover stays in motion, which is why it goes on by itself once
    // the wall is gone, with no new SetDestination.
    EXPECT_TRUE(mover.isMove);
    EXPECT_FALSE(arrived);

    // Without the wall it goes on to the goal and stops there.
    wall.SetActive(false);
    rt.Step(60);
    EXPECT_EQ(bullet.transform().position(), Vector3(6, 0, 0));
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(mover.isMove);
}

TEST_F(MoversTest, APathWalkedBackwardsStopsAtItsStart) {
    GameObject& rocket = GameObject::Create("Rocket");
    auto& path = rocket.AddComponent<PathMovement>();
    float speed = 6;
    // The speed is asked for again while moving, so changing the local variable steers the walk.
    path.Speed = [&speed] { return speed; };
    int ends = 0;
    path.SetPath({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 0, [&ends] { ++ends; });

    rt.Step(30);
    EXPECT_FLOAT_EQ(path.maxDistance, 8);
    EXPECT_GT(path.currentDistance, 2.5f);
    speed = -20;
    // Half a second at -20 would go back 10 units from about 3, so the distance has to be clamped
    // at 0.
    rt.Step(30);
    EXPECT_FLOAT_EQ(path.currentDistance, 0);
    EXPECT_EQ(rocket.transform().position(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(path.currentSpeed, -20);

    speed = 6;
    // Reaching the start must not count as an end: ends would be 1 already, the wait would finish
    // at once and the position check below would fail.
    ASSERT_TRUE(rt.StepUntil([&ends] { return ends == 1; }, 200));
    // The end sets the speed to 0 although the callback still answers 6.
    EXPECT_FLOAT_EQ(path.currentSpeed, 0);
    EXPECT_NEAR(Vector3::Distance(rocket.transform().position(), {4, 4, 0}), 0, 0.1f);
    // The first leg uses up 4 of the 6 units, leaving 2 on the second. A distance past the end
    // gives the last point.
    EXPECT_EQ(path.GetPositionAtDistance(6), Vector3(4, 2, 0));
    EXPECT_EQ(path.GetPositionAtDistance(99), Vector3(4, 4, 0));
}

}  // namespace
