/*
 * Writes the run's gold to the label at every gold signal, if a run exists at Start.
 */
#include "battle/run/GoldCatcher.h"

#include <string>

#include "battle/run/GamePlay_Data.h"

void GoldCatcher::Start() {
    GamePlay_Data* run = GamePlay_Data::Instance.Get();
    if (!run) return;
    run->onGoldChanged.AddListener(*this, [this] {
        if (engine::Text* text = goldText.Get()) text->SetText(std::to_string(GamePlay_Data::Gold()));
    });
}
