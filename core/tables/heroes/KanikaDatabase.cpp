/*
 * Unlocks Kanika and takes down the board that offers the hero for sale.
 */
#include "core/tables/heroes/KanikaDatabase.h"

#include "core/state/GameDatas.h"

void KanikaDatabase::Unlock() {
    GameDatas::ActivateBoard(BoardID::saleHeroKanika, false);
    HeroDatabase::Unlock();
}
