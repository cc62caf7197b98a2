/*
 * Tests the camera's mapping between screen and world, its sizing and the lookup of cameras by id,
 * tag and depth. Each test, or each case of a loop, builds its own Runtime first, since that owns
 * the screen size the camera reads and keeps cameras of other cases out of the lookup. MakeCamera
 * then creates the object and adds the camera to it.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

Camera& MakeCamera(const Camera::Def& def, const Vector3& position = {0, 0, -10}, const char* tag = "Untagged") {
    auto& obj = GameObject::Create(def.id.empty() ? "Camera" : def.id);
    obj.tag = tag;
    // Tag and position are set before the camera is added, so it finds both in place when it is
    // created.
    obj.transform().SetPosition(position);
    return obj.AddComponent<Camera>(def);
}

TEST(CameraTest, ScreenAndWorldConversionsInvertEachOther) {
    struct Case {
        Vector3 position;
        float rotationZ;
        float size;
        Rect viewport;
    };
    const Case cases[] = {
        {{0, 0, -10}, 0, 5, {0, 0, 1, 1}},
        {{3.5f, -120.25f, -10}, 0, 9.6f, {0, 0, 1, 1}},
        {{1, 2, -5}, 30, 2.5f, {0.25f, 0.1f, 0.5f, 0.6f}},
    };
    const Vector3 points[] = {{0, 0, 0}, {4.2f, -3.3f, 0}, {-100.5f, 250.75f, 3}, {0.001f, 0.002f, 7.5f}};
    for (const Case& c : cases) {
        Runtime rt;
        Camera& cam = MakeCamera({.orthographicSize = c.size, .rect = c.viewport}, c.position);
        cam.transform().SetRotation(Quaternion::Euler(0, 0, c.rotationZ));
        for (const Vector3& p : points) {
            Vector3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p));
            // The tolerance grows with the coordinate, as float precision does: 250.75 may be off
            // by about 0.025, and values below 1 by 1e-4.
            EXPECT_NEAR(back.x, p.x, 1e-4f * std::max(1.0f, std::fabs(p.x)));
            EXPECT_NEAR(back.y, p.y, 1e-4f * std::max(1.0f, std::fabs(p.y)));
            EXPECT_NEAR(back.z, p.z, 1e-4f);
        }
    }
}

TEST(CameraTest, FitWidthShowsTheSameWidthOnEveryPortraitAspect) {
    for (Vector2Int screen : {Vector2Int(1080, 1920), Vector2Int(1080, 2340)}) {
        Runtime rt({.screen = screen});
        Camera& cam = MakeCamera({.id = "ui", .fitWidth = 5.4f}, {0, 0, -10});
        // The z of 10 is the distance from the camera at z = -10 to the plane z = 0.
        EXPECT_NEAR(cam.ScreenToWorldPoint({0, 0, 10}).x, -5.4f, 1e-4f) << screen.y;
        EXPECT_NEAR(cam.ScreenToWorldPoint({static_cast<float>(screen.x), 0, 10}).x, 5.4f, 1e-4f) << screen.y;
        // A screen of 1080 x 1920 gives 5.4 x 1920 / 1080 = 9.6, and the taller one gives 11.7.
        EXPECT_NEAR(cam.orthographicSize(), 5.4f * screen.y / screen.x, 1e-4f);
        // An explicit size wins over the fit.
        cam.SetOrthographicSize(3);
        EXPECT_EQ(cam.orthographicSize(), 3.0f);
        EXPECT_EQ(cam.fitWidth, 0.0f);
    }
}

TEST(CameraTest, AspectFollowsTheScreen) {
    Runtime rt;
    Camera& cam = MakeCamera({.rect = {0, 0, 0.5f, 1}});
    // The viewport takes half of the default width of 1080, hence 540.
    EXPECT_FLOAT_EQ(cam.aspect(), 540.0f / 1920.0f);
    Screen::SetResolution(1920, 1080, false);
    EXPECT_EQ(cam.pixelWidth(), 960);
    EXPECT_EQ(cam.pixelHeight(), 1080);
}

TEST(CameraTest, RegistryByIdTagAndDepth) {
    Runtime rt;
    LogCapture log;
    Camera& ui = MakeCamera({.id = "ui", .depth = 5});
    Camera& main = MakeCamera({.id = "main", .depth = -1}, {0, 0, -10}, "MainCamera");
    Camera& twin = MakeCamera({.id = "main", .depth = 0}, {0, 0, -10}, "MainCamera");
    // The twin repeats the id "main", which logs one error and leaves the first camera registered.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("second camera"));
    EXPECT_EQ(Camera::Find("main"), &main);
    EXPECT_EQ(Camera::main(), &main);
    // Sorted by depth, lowest first. The twin's depth of 0 would put it in the middle, but it is
    // left out.
    EXPECT_EQ(Camera::all(), (std::vector<Camera*>{&main, &ui}));
    (void)twin;

    main.gameObject().SetActive(false);
    // The twin does not take over, though it is active and carries the same tag.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::all(), (std::vector<Camera*>{&ui}));
    main.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &main);
}

}  // namespace
