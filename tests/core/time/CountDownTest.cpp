/*
 * Checks the countdown through the calls it makes: one per second with the time left, then one at
 * the end. The fixture writes both callbacks as text lines into one list, so values, order and
 * missing or extra calls show in a single comparison. Tests move time on by stepping the runtime,
 * and switch the holder object off to see the count stop.
 */
#include "core/time/CountDown.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/text/NumberText.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TimeSpan;
using Lines = std::vector<std::string>;

class CountDownTest : public ::testing::Test {
protected:
    CountDownTest() {
        engine::SceneRegistry::Clear();
        engine::SceneRegistry::Register("Menu", [](engine::Scene&) {});
        rt.LoadSceneNow("Menu");
        holder = &engine::GameObject::Create("Timer");
        countDown = &holder->AddComponent<CountDown>();
    }
    ~CountDownTest() override { engine::SceneRegistry::Clear(); }

    void Start(TimeSpan span) {
        countDown->Action(
            span, [this](TimeSpan left) { calls.push_back(engine::ToText(left.TotalSeconds())); },
            [this] { calls.push_back("end"); });
    }
    bool Ended() const { return !calls.empty() && calls.back() == "end"; }

    engine::Runtime rt;
    engine::GameObject* holder = nullptr;
    CountDown* countDown = nullptr;
    Lines calls;
};

TEST_F(CountDownTest, CountsWholeSecondsOfRealTimeThenEnds) {
    engine::Time::SetTimeScale(0.0f);  // a paused game still counts
    Start(TimeSpan::FromSeconds(3));
    // The first call comes straight from Start, and the 30 steps that follow are too short for
    // another.
    EXPECT_EQ(calls, (Lines{"3"}));
    rt.Step(30);
    EXPECT_EQ(calls, (Lines{"3"}));
    ASSERT_TRUE(rt.StepUntil([this] { return Ended(); }, 400));
    EXPECT_EQ(calls, (Lines{"3", "2", "1", "0", "end"}));
    EXPECT_GE(engine::Time::realtimeSinceStartup(), 3.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CountDownTest, ZeroEndsAtOnceAndAPartSecondEndsBelowZero) {
    Start(TimeSpan::Zero);
    EXPECT_EQ(calls, (Lines{"0", "end"}));
    calls.clear();
    Start(TimeSpan::FromSeconds(1.5));
    ASSERT_TRUE(rt.StepUntil([this] { return Ended(); }, 400));
    // Whole seconds are taken off until nothing positive is left: 1.5, 0.5, then -0.5 ends it. The
    // last value is not raised to zero.
    EXPECT_EQ(calls, (Lines{"1.5", "0.5", "-0.5", "end"}));
}

TEST_F(CountDownTest, ARestartReplacesTheRunningCount) {
    Start(TimeSpan::FromSeconds(5));
    rt.Step(70);
    Start(TimeSpan::FromSeconds(1));
    ASSERT_TRUE(rt.StepUntil([this] { return Ended(); }, 400));
    // Extra steps give a leftover of the first count time to show itself.
    rt.Step(400);
    EXPECT_EQ(calls, (Lines{"5", "4", "1", "0", "end"}));
}

TEST_F(CountDownTest, APauseHoldsAtTheNextSecondUntilLifted) {
    Start(TimeSpan::FromSeconds(2));
    countDown->Pause();
    rt.Step(300);
    EXPECT_EQ(calls, (Lines{"2"}));
    countDown->UnPause();
    // The held time is not made up: the count goes on from 2 to 1.
    ASSERT_TRUE(rt.StepUntil([this] { return Ended(); }, 400));
    EXPECT_EQ(calls, (Lines{"2", "1", "0", "end"}));
}

TEST_F(CountDownTest, AnInactiveObjectCountsNothingAndDeactivationStopsWithoutAnEnd) {
    holder->SetActive(false);
    // Cleared first to show that Start sets the flag again even when the object is inactive and no
    // call follows.
    countDown->active = false;
    Start(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(countDown->active);
    rt.Step(200);
    EXPECT_TRUE(calls.empty());

    holder->SetActive(true);
    Start(TimeSpan::FromSeconds(2));
    rt.Step(10);
    holder->SetActive(false);
    rt.Step(300);
    EXPECT_EQ(calls, (Lines{"2"}));
}

}  // namespace
