/*
 * Each setter stores its factor and has Apply write the product of all four to the engine. Writing
 * the engine's scale elsewhere lasts only until the next setter runs.
 */
#include "core/time/TimeGame.h"

#include "core/events/EventDispatcher.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

void TimeGame::Init() {
    // Calling Init twice would add a second listener.
    engine::SceneManager::sceneUnloaded.AddListener([](const std::string&) { ResetFactors(); });
}

void TimeGame::Apply() {
    // Pause 0 with speed 2 gives 0; when the pause returns to 1, the product is 2 again.
    engine::Time::SetTimeScale(timeScalePauseGame * timeScaleAds * timeSpeedGame * timeTutorial);
}

void TimeGame::SetTimeScalePauseGame(float value) {
    timeScalePauseGame = value;
    Apply();
}

void TimeGame::SetTimeScaleAds(float value) {
    timeScaleAds = value;
    Apply();
}

void TimeGame::SetTimeSpeedGame(float value) {
    timeSpeedGame = value;
    // The factor is stored first, so a listener reading TimeSpeedGame gets the new value.
    EventDispatcher::PostEvent(EventID::SpeedGameChanged);
    Apply();
}

void TimeGame::SetTimeTutorial(float value) {
    timeTutorial = value;
    Apply();
}

// Posts SpeedGameChanged even when the speed was already 1.
void TimeGame::ResetFactors() {
    SetTimeScalePauseGame(1.0f);
    SetTimeScaleAds(1.0f);
    SetTimeSpeedGame(1.0f);
    SetTimeTutorial(1.0f);
}
