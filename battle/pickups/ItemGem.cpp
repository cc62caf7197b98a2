/*
 * Reads the stored count and writes back ten more on arrival.
 */
#include "battle/pickups/ItemGem.h"

#include "core/audio/AudioManager.h"
#include "core/state/GameDatas.h"

void ItemGem::Use() {
    AudioManager::PlaySoundStatic("gold");
    GameDatas::SetGem(GameDatas::Gem() + 10);
}
