/*
 * Reads the stored count and writes it back one higher on arrival.
 */
#include "battle/pickups/ItemAncientCoin.h"

#include "core/audio/AudioManager.h"
#include "core/state/GameDatas.h"

void ItemAncientCoin::Use() {
    AudioManager::PlaySoundStatic("gold");
    GameDatas::SetAncientCoin(GameDatas::AncientCoin() + 1);
}
