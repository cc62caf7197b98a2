/*
 * Start runs one endless coroutine, for the normal mode at normal level only, which sums frame
 * times and reports each new minute once.
 */
#include "battle/stage/GamePlayLogger.h"

#include "core/state/GameSetup.h"
#include "engine/time/Time.h"
#include "online/analytics/GameAnalytics.h"

void GamePlayLogger::Start() {
    if (GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel == GameLevel::normal) StartCoroutine(IELog());
}

engine::Routine GamePlayLogger::IELog() {
    float t = 0.0f;
    int minute = 0;
    for (;;) {
        t += engine::Time::deltaTime();
        // The count rises with each report: at 60.01 s with minute 1, minute 2 is sent.
        if (t > static_cast<float>(minute) * 60.0f) {
            ++minute;
            GameAnalytics::LogEventPlayGameWithMinute(GameSetup::stageSelected, minute);
        }
        co_await engine::NextFrame();
    }
}
