/*
 * Adds a rewarded-video way to open the chest, limited by a target time kept in GameDatas. Setup
 * compares that time with the clock to choose a button, and runs again whenever the time's event
 * arrives.
 */
#include "menu/shop/NormalChestShopItem.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "engine/object/GameObject.h"
#include "engine/text/WallClock.h"
#include "online/ads/WatchAds.h"
#include "online/analytics/GameAnalytics.h"

engine::DateTime NormalChestShopItem::timeGetAdsTarget() { return GameDatas::TimeGetAdsChestNormal(); }
void NormalChestShopItem::SetTimeGetAdsTarget(engine::DateTime value) { GameDatas::SetTimeGetAdsChestNormal(value); }

void NormalChestShopItem::Start() {
    Setup();
    EventDispatcher::AddEvent(EventID::TimeGetAdsChestNormal, *this, [this](const std::any&) { Setup(); });
}

void NormalChestShopItem::Setup() {
    ChestShopItem::Setup();
    const bool free = timeGetAdsTarget() < engine::WallClock::Current().Now();
    // Exactly one way to open is offered at a time; at the target time itself the gem button still
    // shows.
    if (buttonOpenByAds) buttonOpenByAds->SetActive(free);
    if (buttonOpenByGem) buttonOpenByGem->SetActive(!free);
}

void NormalChestShopItem::OpenWithAds() {
    engine::Ref<NormalChestShopItem> self(*this);
    WatchAds::WatchRewardedVideo([self] {
        NormalChestShopItem* chest = self.Get();
        if (!chest) return;
        chest->Claim(1);
        // The wait starts when the callback runs: with 5 hours, a video rewarded at 10:00 frees
        // the chest after 15:00.
        SetTimeGetAdsTarget(engine::WallClock::Current().Now().AddHours(chest->timeGetAds));
        GameAnalytics::LogEventWatchVideo("chest_shop");
    });
}
