/*
 * Checks the camera's parts by stepping a runtime at 60 frames a second and reading transforms,
 * view size and flash colour. The follow test moves a rig whose child holds the camera, while the
 * zoom, flash and shake tests build just the objects they need. Flash and shake are started by
 * static calls, and the zoom is driven by setting the run clock. Times in the checks are frame
 * counts divided by 60, with tolerances for frame rounding.
 */
#include <gtest/gtest.h>

#include "battle/camera/CameraFollower.h"
#include "battle/camera/CameraManager.h"
#include "battle/camera/CameraVibrate.h"
#include "battle/camera/CameraZoom.h"
#include "battle/camera/LightScreen.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "battle/waves/Map.h"
#include "core/state/GameSetup.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenFlash.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// The layer table is content; ctest runs each case from the build folder.
const bool contentRoot = [] {
    // Runs while the globals are initialised, before a test body can ask for a layer.
    Resources::SetContentRoot(GAME_CONTENT_DIR);
    return true;
}();

class CameraTest : public ::testing::Test {
protected:
    // The selected stage is static and would carry over into the next test.
    ~CameraTest() override { GameSetup::stageSelected = 1; }

    // A rig with the "main" camera below it (size 5 on a 9:16 screen: a view of 2.8 x 5 half
    // size), a hero at the origin and a 40 x 40 map.
    Camera& Rig() {
        GameObject& map = GameObject::Create("Map");
        map.AddComponent<BoxCollider2D>({.size = {40, 40}, .isTrigger = true});
        map.AddComponent<Map>();
        hero = &GameObject::Create("Hero");
        // The follower is never handed the hero directly; the test gives it only to the loader.
        GameObject::Create("Loader").AddComponent<GamePlay_LoadCharacter>().hero = hero;
        rig = &GameObject::Create("CameraRig");
        // The follower moves the rig, and the camera keeps its own offset of -10 below it. That is
        // why the tests read the rig's position and expect z to stay 0.
        GameObject& view = GameObject::Create("Main", {.parent = &rig->transform()});
        view.transform().SetLocalPosition({0, 0, -10});
        Camera& camera = view.AddComponent<Camera>({.orthographicSize = 5});
        view.AddComponent<CameraManager>({.id = "main"});
        follower = &rig->AddComponent<CameraFollower>();
        return camera;
    }

    Runtime rt;
    GameObject* hero = nullptr;
    GameObject* rig = nullptr;
    CameraFollower* follower = nullptr;
};

TEST_F(CameraTest, TheCameraWaitsForTheFirstTouchThenFollowsInsideTheMap) {
    Camera& camera = Rig();
    rt.Step();
    EXPECT_EQ(CameraManager::GetCamera("main"), &camera);
    EXPECT_EQ(CameraManager::GetCamera("nowhere"), nullptr);

    hero->transform().SetPosition({6, 3, 0});
    // A full second with the hero away from the centre shows that nothing moves before a touch.
    rt.Step(60);
    EXPECT_EQ(rig->transform().position(), Vector3(0, 0, 0));
    EXPECT_FALSE(follower->activate);

    rt.input().InjectTouchDown(0, {500, 900});
    rt.Step();
    EXPECT_TRUE(follower->activate);
    // The finger is lifted before the long wait, so following must go on without it once
    // activated.
    rt.input().InjectTouchUp(0, {500, 900});
    rt.Step(300);
    EXPECT_NEAR(rig->transform().position().x, 6, 0.01f);
    EXPECT_NEAR(rig->transform().position().y, 3, 0.01f);

    // At the map's corner the view stops at the edges: 20 - 2.8125 across, 20 - 5 up.
    hero->transform().SetPosition({30, -30, 0});
    rt.Step(300);
    // This comes to 17.1875. The hero stands beyond the edge on both axes, so each axis is held at
    // its own limit.
    EXPECT_NEAR(rig->transform().position().x, 20 - 5 * 1080.0f / 1920.0f, 0.01f);
    EXPECT_NEAR(rig->transform().position().y, -15, 0.01f);
    EXPECT_EQ(rig->transform().position().z, 0);
}

TEST_F(CameraTest, TheViewWidensByAFifthOverTheFirstWaveFromStageEightOnly) {
    // Stages 7 and 8 lie on either side of the point where the widening starts.
    for (int stage : {7, 8}) {
        GameSetup::stageSelected = stage;
        // Everything hangs under one object, so switching it off at the end of the round silences
        // the whole stage before the next one is built.
        GameObject& scene = GameObject::Create("Stage");
        auto& spawner = GameObject::Create("Spawner", {.parent = &scene.transform()}).AddComponent<GamePlay_SpawnEnemies>();
        spawner.waveDuration = 300;
        GameObject::Create("Run", {.parent = &scene.transform()}).AddComponent<GamePlay_Data>();
        GameObject& view = GameObject::Create("Main", {.parent = &scene.transform()});
        Camera& camera = view.AddComponent<Camera>({.orthographicSize = 5});
        auto& zoom = view.AddComponent<CameraZoom>();
        zoom.cameraView = &camera;
        rt.Step();

        // Half of the 300 s wave gives half of the widening, 5 to 5.5. The two seconds stepped
        // afterwards add about 0.0067, which the tolerance of 0.01 covers.
        GamePlay_Data::SetTimeGame(TimeSpan::FromSeconds(150));
        rt.Step(120);
        EXPECT_NEAR(camera.orthographicSize(), stage == 8 ? 5.5f : 5.0f, 0.01f) << stage;  // the run clock ticks on meanwhile
        // Three times the wave's length must still give 6, so the widening stops at its end.
        GamePlay_Data::SetTimeGame(TimeSpan::FromSeconds(900));
        rt.Step(120);
        EXPECT_NEAR(camera.orthographicSize(), stage == 8 ? 6.0f : 5.0f, 1e-4f) << stage;
        scene.SetActive(false);
    }
}

TEST_F(CameraTest, ANewFlashRestartsFromClearAndAFullOneLastsItsTime) {
    GameObject& o = GameObject::Create("Light");
    auto& flash = o.AddComponent<ScreenFlash>();
    o.AddComponent<LightScreen>();
    rt.Step();

    // A flash of 1 s rises for half its time and fades for the other half, so 0.3 s in the alpha
    // is 0.3 / 0.5 = 0.6.
    LightScreen::Action(1);
    rt.Step(18);  // 0.3 s in
    EXPECT_NEAR(flash.color.a, 0.6f, 0.01f);
    LightScreen::Action(1);
    EXPECT_EQ(flash.color, Color(1, 1, 1, 0));
    const float start = Time::time();
    float peak = 0;
    float peakAt = 0;
    // The alpha is 0 right after the restart, so this needs StepUntil to step before it first
    // asks; otherwise it would end at once with no peak seen.
    ASSERT_TRUE(rt.StepUntil([&] {
        if (flash.color.a > peak) {
            peak = flash.color.a;
            peakAt = Time::time();
        }
        return flash.color.a == 0.0f;
    }, 120));
    EXPECT_EQ(peak, 1.0f);
    // A frame lasts about 0.017 s, so 0.02 allows the peak to be seen one frame off.
    EXPECT_NEAR(peakAt - start, 0.5f, 0.02f);
    EXPECT_NEAR(Time::time() - start, 1.0f, 0.02f);
}

TEST_F(CameraTest, AShakeSwingsUpAndDownFadingAndRestartsAtFullStrength) {
    GameObject& rigObject = GameObject::Create("Shake");
    GameObject& cam = GameObject::Create("Cam", {.parent = &rigObject.transform()});
    auto& shake = rigObject.AddComponent<CameraVibrate>({.A = 2});
    shake.cam = &cam.transform();
    rt.Step();

    CameraVibrate::Vibrate(1);
    float biggest = 0;
    for (int i = 0; i < 60; ++i) {
        rt.Step();
        const Vector3 p = cam.transform().localPosition();
        EXPECT_EQ(p.x, 0);
        // Taking the absolute value catches the largest swing in either direction; it may not pass
        // A, which is 2.
        biggest = std::max(biggest, std::abs(p.y));
    }
    EXPECT_GT(biggest, 1.0f);
    EXPECT_LE(biggest, 2.0f);
    EXPECT_LT(std::abs(cam.transform().localPosition().y), 0.1f);
    rt.Step(30);
    EXPECT_LT(std::abs(cam.transform().localPosition().y), 0.1f);  // the last offset stays

    CameraVibrate::Vibrate(1);
    rt.Step(9);  // t = 0.15: sin(1.5) near its top, amplitude still near 2
    // With sin(1.5) at about 0.997, 1.6 asks for at least 80 percent of the full swing, which a
    // shake still faded from the first run could not reach.
    EXPECT_GT(cam.transform().localPosition().y, 1.6f);
}

}  // namespace
