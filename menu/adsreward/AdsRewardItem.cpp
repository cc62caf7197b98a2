/*
 * Runs one step of the video chain: Setup switches its watched, watch and locked views, and a
 * finished video pays the gifts, feeds the reserve box and advances the stored index. The item
 * does not redraw itself after paying; the board does that when the index changes.
 */
#include "menu/adsreward/AdsRewardItem.h"

#include "core/rewards/EffectManager.h"
#include "core/rewards/GemGift.h"
#include "core/rewards/GoldGift.h"
#include "core/rewards/RewardsList.h"
#include "core/state/GameDatas.h"
#include "engine/object/GameObject.h"
#include "engine/text/NumberText.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Text.h"
#include "menu/adsreward/AdsRewardBoxReserve.h"
#include "online/ads/WatchAds.h"
#include "online/analytics/GameAnalytics.h"

void AdsRewardItem::Awake() {
    gifts_ = GiftsOf(giftPacks);
    if (rewardsList) rewardsList->Setup(gifts_);
    if (orderText) orderText->SetText(engine::ToText(transform().GetSiblingIndex()));
}

void AdsRewardItem::Setup(int state) {
    if (watchedObj) watchedObj->SetActive(state == -1);
    if (buttonWatch) buttonWatch->SetActive(state == 0);
    if (lockObj) lockObj->SetActive(state == 1);
    if (orderText) orderText->gameObject().SetActive(state != 1);
}

void AdsRewardItem::OnWatchVideo() {
    // The video's callback may come after this item is gone, so it holds a reference and checks it
    // instead of capturing this.
    engine::Ref<AdsRewardItem> self(*this);
    WatchAds::WatchRewardedVideo([self] {
        if (AdsRewardItem* step = self.Get()) step->OnVideoWatched();
    });
}

void AdsRewardItem::OnVideoWatched() {
    for (const GiftPack& pack : giftPacks) {
        // Payment takes a gift from the pack each time; the gifts_ made in Awake only fill the
        // rewards list.
        std::unique_ptr<Gift> gift = pack.GetGift();
        if (!gift) continue;
        gift->Use();
        if (dynamic_cast<const GoldGift*>(gift.get())) EffectManager::GoldPop(transform());
        else if (dynamic_cast<const GemGift*>(gift.get())) EffectManager::GemPop(transform());
    }
    if (goldStore) EffectManager::GoldPop(transform(), *goldStore);
    if (gemStore) EffectManager::GemPop(transform(), *gemStore);
    if (AdsRewardBoxReserve* box = boxReserve.Get()) {
        box->AddGold(kGoldToBox);
        box->AddGem(kGemToBox);
    }
    // The index counts from 1. After the third video it goes from 3 to 4, which is above kSteps,
    // so the lock time is stored and the index returns to 1. The time is written first so that a
    // redraw on that last change already finds the chain locked.
    GameDatas::SetIndexAdsReward(GameDatas::indexAdsReward() + 1);
    if (GameDatas::indexAdsReward() > kSteps) {
        GameDatas::SetTimeAdsReward(engine::WallClock::Current().Now().AddHours(kLockHours));
        GameDatas::SetIndexAdsReward(1);
    }
    GameAnalytics::LogEventWatchVideo("board_video");
}
