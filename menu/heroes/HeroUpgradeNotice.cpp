/*
 * All three conditions must hold, and gold exactly equal to the price is enough.
 */
#include "menu/heroes/HeroUpgradeNotice.h"

#include "core/state/GameDatas.h"
#include "core/tables/HeroDatabase.h"

bool CanUpgradeHero(const HeroDatabase& hero) {
    return hero.unlocked() && !hero.isMaxLevel() && GameDatas::Gold() >= hero.priceUpgrade();
}
