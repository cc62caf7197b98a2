/*
 * Redraws the whole panel at Start and whenever the player or nationality changes; each widget is
 * optional and is skipped when unset.
 */
#include "menu/widgets/PlayerExperience.h"

#include <string>

#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/flags/NationalFlag.h"

void PlayerExperience::Start() {
    Setup();
    EventDispatcher::AddEvent(EventID::PlayerChanged, *this, [this](const std::any&) { Setup(); });
    EventDispatcher::AddEvent(EventID::NationalChanged, *this, [this](const std::any&) { Setup(); });
}

void PlayerExperience::Setup() {
    const int level = GameDatas::playerLevel();
    if (engine::Text* text = levelText.Get()) text->SetText(std::to_string(level));
    if (engine::ui::Image* bar = expBar.Get()) {
        // The divisor belongs to the level above: at level 4 with 30 experience, a figure of 120
        // for level 5 fills a quarter. The casts keep the fraction, which integer division would
        // drop to 0.
        bar->SetFillAmount(static_cast<float>(GameDatas::playerExp()) /
                           static_cast<float>(GameDatas::GetPlayerExpForLevel(level + 1)));
    }
    if (engine::Text* text = playerNameText.Get()) text->SetText(GameDatas::playerName());
    if (NationalFlag* shown = flag.Get()) shown->Setup(GameDatas::national());
}
