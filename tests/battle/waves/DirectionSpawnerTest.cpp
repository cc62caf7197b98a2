/*
 * Follows one directional spawner through its single run: the game clock passes the set time, a
 * marker shows at the screen edge, and three seconds later a line of runners crosses the view. The
 * constructor stores the scene in `extra` and calls Play itself, so `line` and `pools` are ready
 * when the test begins. Two cameras stand at different places, which tells apart positions taken
 * from the play view and from the interface view.
 */
#include <gtest/gtest.h>

#include "battle/camera/CameraManager.h"
#include "battle/damage/ObjectInit.h"
#include "battle/enemy/Enemy_Motor_Direction.h"
#include "battle/movement/PointerMovement.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/support/PlayFixture.h"
#include "battle/waves/EnemyDirectionSpawner.h"
#include "battle/waves/WarningManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/object/FindObjects.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace {

using namespace engine;

GameObject& Cam(const char* id, Vector3 at) {
    GameObject& o = GameObject::Create(id);
    o.transform().SetPosition(at);
    // Size 10 is half the view's height, so on a 9:16 screen half the width is 10 * 9 / 16 =
    // 5.625.
    o.AddComponent<Camera>({.id = id, .orthographicSize = 10});
    o.AddComponent<CameraManager>({.id = id});
    return o;
}

// The play camera at (4, -3), the interface camera at the origin, both of size 10 on a 9:16
// screen. The line spawner at the origin faces +x (turned -90 degrees) with two points, one unit
// either side of it, so its runners start 20 units left of the play camera, at y -2 and -4.
class DirectionSpawnerTest : public battletest::PlayFixture {
protected:
    DirectionSpawnerTest() {
        Templates::Clear();
        Templates::Register("Marker", []() -> GameObject& { return GameObject::Create("Marker"); });
        Templates::Register("Runner", []() -> GameObject& {
            GameObject& o = GameObject::Create("Runner");
            o.AddComponent<ObjectInit>();
            o.AddComponent<PointerMovement>({.speed = 6});
            o.AddComponent<Enemy_Motor_Direction>();
            return o;
        });
        Templates::Register("Line", []() -> GameObject& {
            GameObject& o = GameObject::Create("Line");
            // The turn brings the local up axis to +x and local +x to -y. A point at local x = -1
            // therefore lies one unit above the spawner, and the one at +1 a unit below.
            o.transform().SetRotation(Quaternion::Euler(0, 0, -90));
            o.AddComponent<EnemyDirectionSpawner>({.enemySource = NamedTemplate("Runner")});
            for (float x : {-1.0f, 1.0f}) {
                GameObject::Create("Point", {.parent = &o.transform()}).transform().SetLocalPosition({x, 0, 0});
            }
            return o;
        });
        extra = [this] {
            Cam("main", {4, -3, -10});
            Cam("ui", {0, 0, -10});
            pools = &GameObject::Create("Pools").AddComponent<PoolingManager>();
            GameObject::Create("WarningManager").AddComponent<WarningManager>({.warningSource = NamedTemplate("Marker")});
            line = Instantiate(Templates::Get("Line")).GetComponent<EnemyDirectionSpawner>();
            line->SetTimeSpawn(2.0f);
        };
        // Comes last, since the scene is built from the templates and from `extra`, both of which
        // must be set by now.
        Play();
    }
    ~DirectionSpawnerTest() override { Templates::Clear(); }

    static double Clock() { return GamePlay_Data::TimeGame().TotalSeconds(); }
    std::vector<Enemy_Motor_Direction*> Runners() const { return FindObjectsOfType<Enemy_Motor_Direction>(); }

    PoolingManager* pools = nullptr;
    EnemyDirectionSpawner* line = nullptr;
};

TEST_F(DirectionSpawnerTest, WarnsAtTheScreenEdgeThreeSecondsAheadThenSendsOneLineAcross) {
    ASSERT_TRUE(rt.StepUntil([] { return Clock() >= 2.0; }, 400));
    rt.Step(5);
    EXPECT_FALSE(line->warningObj) << "the clock has only reached the spawner's time";

    // The spawner waits for the clock to go past its time, not just reach it. The clock moves in
    // whole seconds, so a time of 2 brings the warning at exactly 3.0.
    ASSERT_TRUE(rt.StepUntil([this] { return static_cast<bool>(line->warningObj); }, 120));
    EXPECT_DOUBLE_EQ(Clock(), 3.0);
    GameObject& marker = *line->warningObj;
    EXPECT_TRUE(marker.activeSelf());
    // 20 units behind the play camera, pulled in to the interface view less its margin.
    EXPECT_NEAR(marker.transform().position().x, -3.625f, 1e-3f);
    EXPECT_NEAR(marker.transform().position().y, 0.0f, 1e-3f);
    EXPECT_TRUE(Runners().empty());

    const int warned = Time::frameCount();
    ASSERT_TRUE(rt.StepUntil([&marker] { return !marker.activeSelf(); }, 400));
    EXPECT_NEAR(Time::frameCount() - warned, 180, 1);

    auto runners = Runners();
    ASSERT_EQ(runners.size(), 2u);
    std::vector<Vector3> start;
    for (Enemy_Motor_Direction* r : runners) {
        start.push_back(r->transform().position());
        // A runner's right axis takes the direction of its point's up axis, here +x.
        EXPECT_NEAR(r->transform().right().x, 1.0f, 1e-4f);
    }
    // The play camera's y of -3 plus and minus one unit, in the order of the points.
    EXPECT_NEAR(start[0].y, -2.0f, 1e-4f);
    EXPECT_NEAR(start[1].y, -4.0f, 1e-4f);
    for (const Vector3& p : start) {
        // The start is 4 - 20 = -16. At speed 6 a runner covers 0.1 units a frame, so the
        // tolerance allows for a frame or two of movement.
        EXPECT_NEAR(p.x, -16.0f, 0.2f);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
    }

    // 60 frames are one second, hence 6 units at speed 6.
    rt.Step(60);
    for (std::size_t i = 0; i < runners.size(); ++i) {
        const Vector3 p = runners[i]->transform().position();
        EXPECT_NEAR(p.x - start[i].x, 6.0f, 0.2f) << "runs along the point's up axis";
        EXPECT_NEAR(p.y, start[i].y, 1e-4f);
    }

    // Once fired, never again, however long the clock runs.
    rt.Step(5 * 60);
    EXPECT_EQ(pools->CopiesMade(Templates::Get("Runner")), 2);
    EXPECT_EQ(pools->CopiesMade(Templates::Get("Marker")), 1);
    // A second warning could reuse the pooled marker without raising the count of copies, so its
    // active state is checked as well.
    EXPECT_FALSE(marker.activeSelf());
}

}  // namespace
