// The state animator in a running frame: replays, restarts, parameters, enable, clocks and the
// events its object's behaviours hear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The static flag lets SetUp call this before each test while the controller is added only once
// per process.
void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    AnimationAssets::AddControllers(ParseAnimatorControllers(R"({"controllers": [{"name": "animator_test",
        "defaultState": "Idle",
        "states": [
          {"name": "Idle", "length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "Blink"}]},
          {"name": "attack", "length": 0.5, "events": [{"time": 0, "function": "PreludeBullet"},
                                                       {"time": 0.25, "function": "FireEvent", "int": 2}]},
          {"name": "fade", "length": 0.5, "events": [{"time": 0.5, "function": "Off"}]},
          {"name": "Hide", "length": 0.3}, {"name": "Show", "length": 0.3},
          {"name": "warning", "length": 0.5, "tracks": [
            {"path": "Sign", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]},
            {"property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 1]}]},
            {"path": "Gone", "property": "localPosition", "keys": [{"time": 0, "value": [0, 1]}]}]}],
        "parameters": [{"name": "isHide", "type": "bool", "true": "Hide", "false": "Show"}]}]})",
                                                             "test"));
}

// Hears every event, frame-stamped, and handles the names it knows.
class Hearer : public Behaviour {
public:
    // One entry per event, such as "30 Off": the frame it arrived in, then the function name.
    std::vector<std::string> heard;
    void OnAnimationEvent(const AnimationEvent& e) override {
        if (e.Is("FireEvent") || e.Is("PreludeBullet") || e.Is("Off") || e.Is("Blink")) {
            heard.push_back(std::to_string(Time::frameCount()) + " " + std::string(e.function));
        }
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterOnce();
        obj = &GameObject::Create("Turret");
        hearer = &obj->AddComponent<Hearer>();
        // The animator enters its default state, Idle, as soon as it is added. A test that stays
        // there for 30 frames would also hear Blink.
        animator = &obj->AddComponent<Animator>({.controller = "animator_test"});
    }
    // Each test has its own Runtime, and the expected frame stamps rely on the frame count
    // starting at zero with it.
    Runtime rt;
    GameObject* obj = nullptr;
    Hearer* hearer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlayOfThePlayingStatePlaysItOnceThrough) {
    // A plain Play of the state already playing must not rewind it. At 1/60 s a frame, the event
    // at 0.5 s falls in frame 30, and a restart per call would keep it from ever being reached.
    for (int i = 0; i < 60; ++i) {
        animator->Play("fade");
        rt.Step();
    }
    EXPECT_EQ(hearer->heard, (std::vector<std::string>{"30 Off"}));
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_EQ(info.name, "fade");
    // Time keeps counting past the end of a state that does not loop: 60 frames are 1 s, and 1 s
    // over a length of 0.5 s gives 2.0.
    EXPECT_NEAR(info.normalizedTime, 2.0f, 1e-3f);  // held past its end
}

TEST_F(AnimatorTest, PlayFromZeroRestartsAndEventAtZeroFiresAgain) {
    animator->Play("attack");
    rt.Step(20);
    // Passing a start time makes Play rewind even the current state, unlike the call with a name
    // alone.
    animator->Play("attack", 0, 0.0f);
    rt.Step(20);
    // The restart falls between frames 20 and 21, so the event at 0 fires again in frame 21 and
    // the one at 0.25 s, 15 frames in, at 20 + 15 = 35.
    EXPECT_EQ(hearer->heard, (std::vector<std::string>{"1 PreludeBullet", "15 FireEvent", "21 PreludeBullet",
                                                       "35 FireEvent"}));
}

TEST_F(AnimatorTest, BoolPlaysItsStateOnlyOnChange) {
    rt.Step(5);
    animator->SetBool("isHide", false);  // already false
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
    // A changed value switches the state inside the call, so the new name can be read before the
    // next Step.
    animator->SetBool("isHide", true);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Hide");
    rt.Step(6);
    animator->SetBool("isHide", true);
    // The second true changes nothing, so Hide keeps its 6 frames: 0.1 s of 0.3 s, about 0.333. A
    // replay would read 0.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, (6.0f / 60.0f) / 0.3f, 1e-4f);
    EXPECT_TRUE(animator->GetBool("isHide"));
    EXPECT_FLOAT_EQ(animator->GetClipLength("attack"), 0.5f);
}

TEST_F(AnimatorTest, ReenableRestartsTheDefaultState) {
    animator->Play("attack");
    rt.Step(10);
    obj->SetActive(false);
    rt.Step(10);
    // While the object is inactive the animator still reports the state it was stopped in.
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "attack");
    // Activation itself puts the animator back at the start of Idle, so the checks below need no
    // Step.
    obj->SetActive(true);
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_EQ(info.name, "Idle");
    EXPECT_EQ(info.normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsAtTimeScaleZero) {
    auto& other = GameObject::Create("Banner").AddComponent<Animator>(
        {.controller = "animator_test", .updateMode = AnimatorUpdateMode::UnscaledTime});
    Time::SetTimeScale(0.0f);
    rt.Step(30);
    EXPECT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
    // 30 frames of unscaled time are 0.5 s, half of the one-second Idle state.
    EXPECT_NEAR(other.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, StateTracksDriveScaleAndAChildsActiveFlag) {
    // The child's name has to match the track's path. It starts inactive, so finding it active
    // later proves that the track wrote the flag. No child is named Gone, and the other tracks
    // play regardless.
    GameObject& sign = GameObject::Create("Sign", {.parent = &obj->transform(), .active = false});
    animator->Play("warning");
    rt.Step(15);
    EXPECT_TRUE(sign.activeSelf());
    // 15 frames are 0.25 s, halfway between the keys, so the scale is blended to 1.5. The active
    // flag cannot be blended and holds true until its key at 0.5 s.
    EXPECT_NEAR(obj->transform().localScale().x, 1.5f, 1e-4f);
    rt.Step(15);
    EXPECT_FALSE(sign.activeSelf());
    EXPECT_EQ(obj->transform().localScale(), Vector3(2, 2, 1));
    rt.Step(10);  // held at the end
    EXPECT_EQ(obj->transform().localScale(), Vector3(2, 2, 1));
}

TEST_F(AnimatorTest, UnknownStateAndUnhandledEventWarnOnce) {
    // Clears the memory of warnings that are logged once, so one already given by an earlier test
    // is counted again here.
    Log::ForgetOnceKeys();
    LogCapture log;
    animator->Play("attack");
    animator->Play("nope");
    animator->Play("nope", 0, 0.0f);
    // An unknown name leaves the current state playing, and both failed calls share a single
    // warning.
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "attack");
    EXPECT_EQ(animator->GetClipLength("nope"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    hearer->SetEnabled(false);  // still hears: events reach disabled behaviours too
    auto& mute = GameObject::Create("Mute").AddComponent<Animator>({.controller = "animator_test"});
    mute.Play("attack");
    rt.Step(40);
    EXPECT_EQ(hearer->heard.size(), 2u);
    // One warning for the unknown state plus one for each of the two unheard events makes three.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);  // PreludeBullet and FireEvent on the mute one
    EXPECT_TRUE(log.Contains("FireEvent"));
}

}  // namespace
}  // namespace engine
