/*
 * Adds count to the stored gem total through the GameDatas setter.
 */
#include "core/rewards/GemGift.h"

#include "core/state/GameDatas.h"

void GemGift::Use() { GameDatas::SetGem(GameDatas::Gem() + count); }
