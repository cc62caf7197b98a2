/*
 * Adds count to the stored gold total through the GameDatas setter.
 */
#include "core/rewards/GoldGift.h"

#include "core/state/GameDatas.h"

void GoldGift::Use() { GameDatas::SetGold(GameDatas::Gold() + count); }
