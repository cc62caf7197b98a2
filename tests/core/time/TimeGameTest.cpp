/*
 * Checks that the engine's time scale is the product of four factors, for pause, ads, speed and
 * tutorial, and that a scene change resets them. The factors and the event listeners are static,
 * so the fixture clears them before and after each test. It registers two scenes so that loading
 * one unloads the other.
 */
#include "core/time/TimeGame.h"

#include "core/events/EventDispatcher.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class TimeGameTest : public ::testing::Test {
protected:
    TimeGameTest() {
        EventDispatcher::Clear();
        engine::SceneRegistry::Clear();
        engine::SceneRegistry::Register("Play", [](engine::Scene&) { engine::GameObject::Create("Stage"); });
        engine::SceneRegistry::Register("Menu", [](engine::Scene&) { engine::GameObject::Create("Tabs"); });
        rt.LoadSceneNow("Play");
        TimeGame::Init();
        TimeGame::ResetFactors();
    }
    ~TimeGameTest() override {
        EventDispatcher::Clear();
        TimeGame::ResetFactors();
        engine::SceneRegistry::Clear();
    }

    engine::Runtime rt;
};

TEST_F(TimeGameTest, TheScaleIsTheProductOfTheFourFactors) {
    TimeGame::SetTimeSpeedGame(5.0f);
    TimeGame::SetTimeScalePauseGame(0.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The speed of 5 was kept while the pause factor held the product at 5 x 0 = 0, so lifting the
    // pause gives 5 again.
    TimeGame::SetTimeScalePauseGame(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 5.0f);
    TimeGame::SetTimeTutorial(0.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    TimeGame::SetTimeTutorial(1.0f);
    TimeGame::SetTimeScaleAds(0.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    TimeGame::SetTimeScaleAds(1.0f);
    TimeGame::SetTimeSpeedGame(1.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
}

TEST_F(TimeGameTest, TheSpeedIsAnnouncedBeforeTheScaleChanges) {
    // Starts at -1, a value the scale does not take here, so a listener that was never called
    // fails the check.
    float scaleWhenHeard = -1.0f;
    EventDispatcher::AddEvent(EventID::SpeedGameChanged, [&](const std::any& argument) {
        EXPECT_FALSE(argument.has_value());
        scaleWhenHeard = engine::Time::timeScale();
    });
    TimeGame::SetTimeSpeedGame(5.0f);
    EXPECT_EQ(scaleWhenHeard, 1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 5.0f);
}

TEST_F(TimeGameTest, ASceneUnloadPutsEveryFactorBackToOne) {
    const std::function<void()> holds[] = {
        [] { TimeGame::SetTimeScalePauseGame(0.0f); },
        [] { TimeGame::SetTimeScaleAds(0.0f); },
        [] { TimeGame::SetTimeSpeedGame(5.0f); },
        [] { TimeGame::SetTimeTutorial(0.0f); },
    };
    int index = 0;
    for (const auto& hold : holds) {
        SCOPED_TRACE(index++);
        hold();
        // Without this check a setter that did nothing would pass the reset test.
        ASSERT_NE(engine::Time::timeScale(), 1.0f);
        // Loads whichever scene is not active; the step after it carries the load out.
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name() == "Play" ? "Menu" : "Play");
        rt.Step();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
        EXPECT_EQ(TimeGame::TimeScaleAds(), 1.0f);
        EXPECT_EQ(TimeGame::TimeSpeedGame(), 1.0f);
        EXPECT_EQ(TimeGame::TimeTutorial(), 1.0f);
    }
}

}  // namespace
