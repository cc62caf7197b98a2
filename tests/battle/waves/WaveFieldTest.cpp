/*
 * Checks what a wave puts on the field: walls that turn beams, warning markers, starting gems and
 * timed enemy lines. The wall is called directly with numbers, while the other tests register
 * small named templates, build the component that takes them and then run the scene before looking
 * at the result. Templates is shared by the tests, so both fixtures empty it before and after each
 * one. In the play scene tests, registration and the extra hook must come before Play().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/camera/CameraManager.h"
#include "battle/pickups/ItemDiamond.h"
#include "battle/support/PlayFixture.h"
#include "battle/waves/DiamondSpawner.h"
#include "battle/waves/EnemyDirectionSpawner.h"
#include "battle/waves/EnemySpawner.h"
#include "battle/waves/WarningManager.h"
#include "battle/waves/Wall.h"
#include "core/pools/PoolingManager.h"
#include "engine/assets/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

// The expected values follow r = in - 2 * dot(in, right) * right, where right is the wall's local
// x axis after rotation. At 45 degrees right is about (0.707, 0.707), so (1, 0) has a dot product
// of 0.707 and becomes (1, 0) - (1, 1) = (0, -1). Length is kept and only the part along right
// changes sign.
TEST(WaveWall, ReflectsAboutItsRightAxis) {
    Runtime rt;
    struct Case {
        float degrees;
        Vector2 in;
        Vector2 out;
    };
    const Case cases[] = {
        {0.0f, {1.0f, 1.0f}, {-1.0f, 1.0f}},    // an upright wall turns x back
        {90.0f, {1.0f, -1.0f}, {1.0f, 1.0f}},   // a lying wall turns y back
        {45.0f, {1.0f, 0.0f}, {0.0f, -1.0f}},
        {0.0f, {0.0f, 2.0f}, {0.0f, 2.0f}},     // a beam along the wall goes on
    };
    for (const Case& c : cases) {
        GameObject& o = GameObject::Create("Wall");
        o.transform().SetRotation(Quaternion::Euler(0, 0, c.degrees));
        const Vector2 r = o.AddComponent<Wall>().GetReflection(c.in);
        EXPECT_NEAR(r.x, c.out.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(r.y, c.out.y, 1e-5f) << c.degrees;
    }
}

// A "ui" camera of size 10 at (1, 2) on the default 1080 x 1920 screen: its view is 5.625 by 10
// about (1, 2), so markers keep within x in [-2.625, 4.625] and y in [-6, 10].
class WarningManagerTest : public ::testing::Test {
protected:
    WarningManagerTest() {
        Templates::Clear();
        Templates::Register("Marker", []() -> GameObject& { return GameObject::Create("Marker"); });
        GameObject& cam = GameObject::Create("UICamera");
        cam.transform().SetPosition({1, 2, -10});
        cam.AddComponent<Camera>({.id = "ui", .orthographicSize = 10});
        cam.AddComponent<CameraManager>({.id = "ui"});
        GameObject::Create("Pools").AddComponent<PoolingManager>();
        parent = &GameObject::Create("Markers");
        // The depth of 3 makes local and world z differ for children, so the marker check below
        // can tell which of the two is set to zero.
        parent->transform().SetPosition({0, 0, 3});
        manager = &GameObject::Create("WarningManager")
                       .AddComponent<WarningManager>({.parent = &parent->transform(), .warningSource = NamedTemplate("Marker")});
        // Gives the new components one frame of play before a test calls the manager.
        rt.Step();
    }
    ~WarningManagerTest() override { Templates::Clear(); }

    // As a member it is built before the constructor body creates any object, and it is destroyed
    // only after the destructor body has cleared the templates.
    Runtime rt;
    GameObject* parent = nullptr;
    WarningManager* manager = nullptr;
};

// The limits come from the camera: half its height is the orthographic size 10, half its width is
// 10 * 1080 / 1920 = 5.625. Taking off the margin of 2 leaves 3.625 either side of x = 1 and 8
// either side of y = 2.
TEST_F(WarningManagerTest, KeepsMarkersTwoUnitsInsideTheInterfaceView) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{1.5f, 3.0f, 7.0f}, {1.5f, 3.0f, 7.0f}},     // inside: untouched, z kept
        {{-40.0f, 2.0f, 0.0f}, {-2.625f, 2.0f, 0.0f}},
        {{40.0f, -40.0f, 0.0f}, {4.625f, -6.0f, 0.0f}},
        {{4.625f, 10.0f, 0.0f}, {4.625f, 10.0f, 0.0f}},  // on the margin's edge
        {{0.0f, 99.0f, 0.0f}, {0.0f, 10.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // Each axis is clamped on its own, so a point far off a corner lands on the corner of the
        // allowed area, as (40, -40) does at (4.625, -6).
        const Vector3 p = manager->GetPosInBound(c.in);
        EXPECT_NEAR(p.x, c.out.x, 1e-4f) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(p.y, c.out.y, 1e-4f) << c.in.x << "," << c.in.y;
        EXPECT_FLOAT_EQ(p.z, c.out.z);
    }

    // The whole path in one call: clamp the point, fetch a marker and hang it under the parent.
    // The z of 9 is dropped, since the marker must end at local depth 0.
    GameObject* marker = manager->CallWaring({-40.0f, 50.0f, 9.0f});
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform().parent(), &parent->transform());
    EXPECT_NEAR(marker->transform().position().x, -2.625f, 1e-4f);
    EXPECT_NEAR(marker->transform().position().y, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().z, 0.0f);
}

// A play scene with a pool, a run clock and a test registry.
class WaveFieldTest : public battletest::PlayFixture {
protected:
    WaveFieldTest() { Templates::Clear(); }
    ~WaveFieldTest() override { Templates::Clear(); }

    void Register(const std::string& name, std::function<void(GameObject&)> add) {
        // The factory is stored and run later, so it captures the name and the callback by value;
        // references would outlive the caller's temporaries.
        Templates::Register(name, [name, add]() -> GameObject& {
            GameObject& o = GameObject::Create(name);
            add(o);
            return o;
        });
    }
};

TEST_F(WaveFieldTest, TheDiamondSpawnerLaysTenGemsNearTheStartAndListsThem) {
    Register("Gem", [](GameObject& o) { o.AddComponent<ItemDiamond>(); });
    extra = [] {
        GameObject::Create("Pools").AddComponent<PoolingManager>();
        GameObject::Create("DiamondSpawner").AddComponent<DiamondSpawner>({.diamondSource = NamedTemplate("Gem")});
    };
    Play();
    const auto gems = FindObjectsOfType<ItemDiamond>();
    ASSERT_EQ(gems.size(), 10u);
    ASSERT_EQ(controller->listDiamond.size(), 10u);
    // One gem more than 0.1 away from the first on x is enough. This rules out ten gems stacked on
    // one spot, which the range checks alone would accept.
    bool spread = false;
    for (ItemDiamond* gem : gems) {
        const Vector3 p = gem->transform().position();
        EXPECT_LE(std::abs(p.x), 5.0f);
        EXPECT_LE(std::abs(p.y), 5.0f);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        spread = spread || std::abs(p.x - gems[0]->transform().position().x) > 0.1f;
    }
    EXPECT_TRUE(spread);
    for (const auto& listed : controller->listDiamond) EXPECT_TRUE(listed);
}

// The groups are flattened in order into one list: two sources at 10 s and one at 25 s give three
// spawners. LineA appears in both groups with different times, so the time has to be set on each
// placed object and not on the template.
TEST_F(WaveFieldTest, TheEnemySpawnerPlacesEveryGroupsSpawnersWithTheirTimes) {
    Register("LineA", [](GameObject& o) { o.AddComponent<EnemyDirectionSpawner>(); });
    Register("LineB", [](GameObject& o) { o.AddComponent<EnemyDirectionSpawner>(); });
    DataSpawnEnemies record;
    record.spawnerSources = {EnemySpawnerGroup{.timeSpawn = 10, .source = {NamedTemplate("LineA"), NamedTemplate("LineB")}},
                             EnemySpawnerGroup{.timeSpawn = 25, .source = {NamedTemplate("LineA")}}};
    ResourcesData registry;
    // The registry keeps the address of the local record, so the record has to stay alive through
    // Play(). Moving the registry afterwards does not affect that pointer.
    registry.dataSpawnEnemies = {&record};
    Resources::Add("ResourcesData", std::move(registry));
    EnemySpawner* spawner = nullptr;
    // The hook writes through a reference to the local pointer, which is null until Play() has run
    // it.
    extra = [&spawner] { spawner = &GameObject::Create("EnemySpawner").AddComponent<EnemySpawner>(); };
    Play();

    ASSERT_EQ(spawner->spawners.size(), 3u);
    const float times[] = {10, 10, 25};
    const char* names[] = {"LineA", "LineB", "LineA"};
    for (std::size_t i = 0; i < 3; ++i) {
        EnemyDirectionSpawner* line = spawner->spawners[i].Get();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->gameObject().name, names[i]);
        EXPECT_FLOAT_EQ(line->timeSpawn, times[i]);
        // False means the line is still waiting for its time.
        EXPECT_FALSE(line->spawned);
    }
    // Placed without a time, a spawner stays quiet.
    EXPECT_TRUE(GameObject::Create("Loose").AddComponent<EnemyDirectionSpawner>().spawned);
}

}  // namespace
