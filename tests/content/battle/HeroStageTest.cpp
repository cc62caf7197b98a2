// The hero on a stage: its motor keeps inside the map it starts on, and a revival shakes the play
// camera.
#include <gtest/gtest.h>

#include "battle/camera/CameraVibrate.h"
#include "battle/hero/HeroFixture.h"
#include "battle/waves/Map.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

using namespace engine;

class HeroStageTest : public herotest::HeroFixture {};

TEST_F(HeroStageTest, TheMotorKeepsToTheMapAndARevivalShakesTheCamera) {
    GameObject& map = GameObject::Create("Map");
    map.AddComponent<BoxCollider2D>({.size = {10.0f, 8.0f}, .isTrigger = true});
    map.AddComponent<Map>();
    GameObject& camera = GameObject::Create("Camera");
    GameObject& shaken = GameObject::Create("Shaken", {.parent = &camera.transform()});
    camera.AddComponent<CameraVibrate>().cam = &shaken.transform();
    GameObject& hero = MakeHero();
    rt.Step();
    for (int i = 0; i < 240; ++i) {
        motor->MoveDirection({1.0f, 1.0f});
        rt.Step();
    }
    // Half the map less the hero's own half size on each side.
    EXPECT_NEAR(hero.transform().position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(hero.transform().position().y, 3.0f, 1e-3f);

    EXPECT_EQ(shaken.transform().localPosition(), Vector3::zero);
    reborn->Reborn();
    rt.Step(3);
    EXPECT_NE(shaken.transform().localPosition(), Vector3::zero);
}

}  // namespace
