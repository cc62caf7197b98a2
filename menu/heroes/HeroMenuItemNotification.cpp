/*
 * Puts the shared upgrade check to each registered hero and stops at the first that passes; null
 * tables are skipped.
 */
#include "menu/heroes/HeroMenuItemNotification.h"

#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "menu/heroes/HeroUpgradeNotice.h"

bool HeroMenuItemNotification::NoticeActivate() {
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        if (hero && CanUpgradeHero(*hero)) return true;
    }
    return false;
}
