/*
 * Adds to the run's gold on arrival, scaled by game mode.
 */
#include "battle/pickups/ItemGold.h"

#include "battle/run/GamePlay_Data.h"
#include "core/audio/AudioManager.h"
#include "core/state/GameSetup.h"

// The cast drops the fraction: in the arena 12 pays 2.
int ItemGold::Amount(int gold) {
    if (GameSetup::gameMode == GameMode::arena) return static_cast<int>(static_cast<float>(gold) * 0.2f);
    return gold;
}

void ItemGold::Use() {
    AudioManager::PlaySoundStatic("gold");
    GamePlay_Data::SetGold(GamePlay_Data::Gold() + Amount(gold));
}
