#include "battle/run/TimeGameCatcher.h"

#include <algorithm>

#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/helpers/GameExtension.h"
#include "core/state/GameSetup.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"

void TimeGameCatcher::Start() {
    if (const GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance.Get()) {
        maxTime = engine::TimeSpan::FromSeconds(static_cast<double>(spawner->waveDuration) * spawner->maxWave);
    }
    GamePlay_Data* run = GamePlay_Data::Instance.Get();
    if (!run) return;
    run->onTimeChanged.AddListener(*this, [this] {
        if (GamePlay_Controller::IsEndGame()) return;
        if (engine::Text* text = timeText.Get()) text->SetText(ClockText(GamePlay_Data::TimeGame()));
    });
}

std::string TimeGameCatcher::ClockText(engine::TimeSpan time) const {
    if (GameSetup::gameMode != GameMode::normal) return GameExtension::Display(time);
    if (GamePlay_SpawnEnemies::IsBossAction()) return "Boss";
    const engine::TimeSpan left = std::max(maxTime - time, engine::TimeSpan::Zero);
    return engine::Format("{0}:{1}", engine::ToText(left.Minutes(), "00"), engine::ToText(left.Seconds(), "00"));
}
