/*
 * Events injected into a Runtime's input take effect at the next Step, and the static Input
 * queries then describe that one frame. Each test therefore injects, steps and only then asserts,
 * and a second Step with nothing injected shows how a state ages. The last test runs a generated
 * source, records its events frame by frame and plays them back in a second Runtime.
 */
#include <gtest/gtest.h>

#include "engine/input/AutoSteer.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

TEST(Input, TouchPhasesFollowTheFrames) {
    Runtime rt;
    auto& in = rt.input();
    in.InjectTouchDown(7, {10, 10});
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The injected id 7 is not passed on: a touch gets the lowest free finger id, so 7 becomes 0
    // and 8 later becomes 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    in.InjectTouchMove(7, {15, 10});
    in.InjectTouchDown(8, {50, 50});
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    in.InjectTouchUp(7, {15, 10});
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    rt.Step();
    // An ended touch stays readable for exactly one frame, and what remains here is the finger
    // injected as 8.
    ASSERT_EQ(Input::touchCount(), 1);
    // Down and up within one frame: Began, then Ended next frame; the freed id is reused.
    in.InjectTouchDown(9, {1, 1});
    in.InjectTouchUp(9, {1, 1});
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // Index and finger id part ways here: the older touch keeps index 0 with id 1, while the new
    // one sits at index 1 with the freed id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    rt.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST(Input, MouseButtonsKeysAndTheMouseAsTouchZero) {
    Runtime rt;
    auto& in = rt.input();
    in.InjectMouseDown(0, {100, 200});
    in.InjectKeyDown(Key::Escape);
    rt.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::touchCount(), 0);  // a mouse stays a mouse unless a scene asks
    rt.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    in.InjectMouseUp(0, {100, 200});
    in.InjectKeyUp(Key::Escape);
    rt.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));

    Input::SetSimulateTouchWithMouse(true);
    in.InjectMouseDown(0, {5, 6});
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 6));
    in.InjectMouseMove({8, 6});
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
}

TEST(Input, ARecordedRunReplaysTheSameTouches) {
    InputRecorder rec;
    std::vector<Vector2> first, second;
    {
        Runtime rt;
        rt.input().AddSource(std::make_unique<AutoSteer>(rt.screenSize(), 5));
        for (int i = 0; i < 200; ++i) {
            rt.Step();
            // Recording comes after Step, so the events are stored under the frame number that
            // consumed them.
            rec.Record(rt.clock().frameCount(), rt.input().frameEvents());
            if (Input::touchCount() > 0) first.push_back(Input::GetTouch(0).position);
        }
    }
    {
        Runtime rt;
        rt.input().AddSource(rec.Replay());
        for (int i = 0; i < 200; ++i) {
            rt.Step();
            if (Input::touchCount() > 0) second.push_back(Input::GetTouch(0).position);
        }
    }
    // Without this check two runs that never touched would compare equal and prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

}  // namespace
