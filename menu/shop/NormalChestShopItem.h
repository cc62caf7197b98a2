#pragma once
// The chest that can also be opened for free with a rewarded video, once every few hours. Its
// free button comes back at the next set-up after the wait, not by itself while the shop is open.
#include "menu/shop/ChestShopItem.h"
#include "engine/text/DateTime.h"

class NormalChestShopItem : public ChestShopItem {
public:
    engine::Ref<engine::GameObject> buttonOpenByGem;
    engine::Ref<engine::GameObject> buttonOpenByAds;
    int timeGetAds = 5;

    void Start() override;
    void Setup() override;
    void OpenWithAds();

    static engine::DateTime timeGetAdsTarget();
    static void SetTimeGetAdsTarget(engine::DateTime value);
};
