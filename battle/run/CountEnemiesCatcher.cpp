/*
 * Rewrites the label with the current kill count at each kill signal; without a run at Start it
 * never subscribes.
 */
#include "battle/run/CountEnemiesCatcher.h"

#include <string>

#include "battle/run/GamePlay_Data.h"

void CountEnemiesCatcher::Start() {
    GamePlay_Data* run = GamePlay_Data::Instance.Get();
    if (!run) return;
    run->onCountEnemiesKilledChanged.AddListener(*this, [this] {
        if (engine::Text* text = countEnemiesText.Get()) text->SetText(std::to_string(GamePlay_Data::CountEnemiesKilled()));
    });
}
