/*
 * Shows the time left in normal mode and the time played in other modes. Start works out the full
 * length from the spawner's waves and subscribes to the clock; each signal then has ClockText
 * choose what to write.
 */
#include "battle/run/TimeGameCatcher.h"

#include <algorithm>

#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/helpers/GameExtension.h"
#include "core/state/GameSetup.h"

void TimeGameCatcher::Start() {
    if (const GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance.Get()) {
        // Ten waves of 60 seconds make 600 seconds.
        maxTime = engine::TimeSpan::FromSeconds(static_cast<double>(spawner->waveDuration) * spawner->maxWave);
    }
    GamePlay_Data* run = GamePlay_Data::Instance.Get();
    if (!run) return;
    run->onTimeChanged.AddListener(*this, [this] {
        // After the end the text keeps its last value.
        if (GamePlay_Controller::IsEndGame()) return;
        if (engine::Text* text = timeText.Get()) text->SetText(ClockText(GamePlay_Data::TimeGame()));
    });
}

std::string TimeGameCatcher::ClockText(engine::TimeSpan time) const {
    if (GameSetup::gameMode != GameMode::normal) return GameExtension::Display(time);
    if (GamePlay_SpawnEnemies::IsBossAction()) return "Boss";
    // Time beyond the last wave is held at zero, which also keeps the digits below from going
    // negative.
    const engine::TimeSpan left = std::max(maxTime - time, engine::TimeSpan::Zero);
    // "mm:ss" written in place: it changes every second of play, and the general formatter
    // would take its argument list from the heap each time. Both parts lie in 0..59.
    std::string text = "00:00";
    // With 754 seconds left the parts are 12 and 34, giving "12:34"; the colon at index 2 stays
    // untouched.
    const int minutes = left.Minutes();
    const int seconds = left.Seconds();
    text[0] = static_cast<char>('0' + minutes / 10);
    text[1] = static_cast<char>('0' + minutes % 10);
    text[3] = static_cast<char>('0' + seconds / 10);
    text[4] = static_cast<char>('0' + seconds % 10);
    return text;
}
