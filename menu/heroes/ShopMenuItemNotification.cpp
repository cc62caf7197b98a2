/*
 * The chest counts as ready once its stored time lies strictly before the current time.
 */
#include "menu/heroes/ShopMenuItemNotification.h"

#include "core/state/GameDatas.h"
#include "engine/text/WallClock.h"

bool ShopMenuItemNotification::NoticeActivate() {
    return GameDatas::TimeGetAdsChestNormal() < engine::WallClock::Current().Now();
}
