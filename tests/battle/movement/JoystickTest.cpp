/*
 * Drives a Joystick with injected touches and checks when it takes a touch, what direction it
 * gives and how its centre trails the finger. The fixture builds a camera, canvas, button and
 * stick; the tests then name world points, which are turned into pixels and fed to the runtime,
 * followed by at least one frame so that the stick can react. Press, drag and lift act on one and
 * the same touch, so they have to come in that order.
 */
#include <gtest/gtest.h>

#include "battle/support/ContentRoot.h"

#include "battle/movement/Joystick.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// A 1080 x 1920 screen seen by an interface camera of orthographic size 12: 80 pixels a world
// unit, the view 6.75 x 12 units each side of the origin, so the centre may follow within 3.75 of
// the middle in x and 9 in y. The stick rests at the origin; a skill button on a blocking layer
// sits low on the right.
class JoystickTest : public ::testing::Test {
protected:
    JoystickTest() {
        // The canvas and the rects are created on this layer, so it has to be looked up first.
        ui = LayerMask::NameToLayer("UI");
        GameObject& cam = GameObject::Create("UICamera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>({.id = "ui", .orthographicSize = 12});
        canvas = &GameObject::Create("Canvas", {.layer = ui, .rect = true});
        canvas->AddComponent<Canvas>().worldCamera = camera;
        canvas->AddComponent<GraphicRaycaster>();
        GameObject& button = Rect("ButtonSkill", *canvas, {400, -800}, {200, 200});
        button.AddComponent<engine::ui::Image>();
        rt.Step();

        GameObject& stick = Rect("Joystick", *canvas, {0, 0}, {100, 100});
        stick.AddComponent<engine::ui::Image>();
        knob = &Rect("Handler", stick, {0, 0}, {50, 50}).transform();
        arrow = &Rect("Arrow", stick, {0, 0}, {50, 50}).transform();
        joystick = &stick.AddComponent<Joystick>({.handler = knob, .arrow = arrow, .layerBlock = LayerMask::GetMask("UI")});
        rt.Step();
    }
    // The time scale is global: left at 0 by one case, it would stop scaled time for later cases
    // in the same process.
    ~JoystickTest() override { Time::SetTimeScale(1); }

    GameObject& Rect(const char* name, GameObject& parent, Vector2 at, Vector2 size) {
        GameObject& o = GameObject::Create(name, {.parent = &parent.transform(), .layer = ui, .rect = true});
        auto& r = static_cast<RectTransform&>(o.transform());
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(at);
        return o;
    }
    // The world origin falls on pixel (540, 960), so the button at (5, -10) becomes (540 + 400,
    // 960 - 800) = (940, 160).
    static Vector2 Screen(Vector2 world) { return Vector2(540, 960) + world * 80.0f; }
    static float Apart(const Vector3& a, const Vector3& b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }
    static float Apart(const Vector3& a, Vector2 b) { return Vector2::Distance({a.x, a.y}, b); }
    Vector3 centre() const { return joystick->transform().position(); }

    void Press(Vector2 world) {
        rt.input().InjectTouchDown(1, Screen(world));
        rt.Step();
    }
    // More frames with the finger held still let the trailing centre settle before it is measured.
    void Drag(Vector2 world, int frames = 1) {
        rt.input().InjectTouchMove(1, Screen(world));
        rt.Step(frames);
    }
    void Lift(Vector2 world) {
        rt.input().InjectTouchUp(1, Screen(world));
        rt.Step();
    }

    Runtime rt;
    int ui = 0;
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
    Transform* knob = nullptr;
    Transform* arrow = nullptr;
    Joystick* joystick = nullptr;
};

TEST_F(JoystickTest, ATouchOnABlockingButtonLeavesTheStickFreeOneOnTheStickGrabsIt) {
    const Vector3 root = joystick->root;
    Press({5, -10});  // the button's centre
    // -1 means that no touch is held. A held one reads 0 below, although the finger is injected
    // with id 1.
    EXPECT_EQ(joystick->pointerID, -1);
    EXPECT_EQ(centre(), root);
    Lift({5, -10});

    Press({0.1f, 0.1f});  // on the stick's own image, which lies on the blocking layer too
    EXPECT_EQ(joystick->pointerID, 0);
    EXPECT_LT(Apart(centre(), Vector2(0.1f, 0.1f)), 1e-3f);
    Lift({0.1f, 0.1f});
    EXPECT_EQ(joystick->pointerID, -1);
    EXPECT_EQ(centre(), root);

    Press({-1, 3});  // open field
    EXPECT_EQ(joystick->pointerID, 0);
}

TEST_F(JoystickTest, ARestingThumbGivesNoDirectionAFullPushAUnitOne) {
    Press({-1, 1});
    // A move of 0.04 units is 3.2 pixels, small enough to count as resting.
    Drag({-0.96f, 1});
    EXPECT_EQ(joystick->direction(), Vector2::zero);
    Drag({-1, 2});
    EXPECT_NEAR(joystick->direction().magnitude(), 1, 1e-5f);
    EXPECT_NEAR(joystick->direction().y, 1, 1e-5f);
    EXPECT_NEAR(Apart(arrow->up(), Vector2(0, 1)), 0, 1e-4f);
}

TEST_F(JoystickTest, ALongDragPullsTheCentreAlongBehindTheFingerClearOfTheEdge) {
    Press({-3, 0});
    for (int i = 1; i <= 6; ++i) Drag({-3.0f + static_cast<float>(i), 0});
    // The centre comes to rest 3.8 behind the finger, near x -0.8, with the knob 1.8 out from it.
    Drag({3, 0}, 120);
    EXPECT_NEAR(Apart(knob->position(), centre()), 1.8f, 1e-3f);
    EXPECT_NEAR(Apart(centre(), Vector2(3, 0)), 3.8f, 1e-3f);

    // On into the top right corner: the centre stops 3 short of both edges.
    Drag({6.5f, 11.5f}, 240);
    EXPECT_NEAR(6.75f - centre().x, 3.0f, 1e-3f);
    // With x stopped at 3.75 the centre is 2.75 left of the finger; 3.8 away from it then means
    // about 2.62 below, near y 8.88. That is short of the limit of 9, so y gets a bound and not an
    // exact value.
    EXPECT_GE(12.0f - centre().y, 3.0f - 1e-3f);
    EXPECT_NEAR(Apart(knob->position(), centre()), 1.8f, 1e-3f);
    // Each axis is clamped on its own and keeps its sign.
    EXPECT_EQ(joystick->GetPosInBound({9, -20, 0}), Vector3(3.75f, -9, 0));
}

TEST_F(JoystickTest, TheCentreFollowsTheFingerWhilePlayIsPaused) {
    Time::SetTimeScale(0);
    Press({0, -10});
    Drag({0, -4}, 120);
    EXPECT_NEAR(Apart(centre(), Vector2(0, -4)), 3.8f, 1e-3f);
}

}  // namespace
