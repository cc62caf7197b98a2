/*
 * Fills the offer's labels and trades gems for gold: Buy asks for the gems, and its callback runs
 * Claim to add the gold.
 */
#include "menu/shop/GoldShopItem.h"

#include "core/helpers/TextIcon.h"
#include "core/rewards/EffectManager.h"
#include "core/state/GameDatas.h"
#include "core/ui/GamePurchaser.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

void GoldShopItem::Setup() {
    if (bonusText) bonusText->SetText(engine::Format("+{0:0,0}", bonus));
    if (priceText) priceText->SetText(engine::Format("{0} {1}", TextIcon::gem, price));
}

void GoldShopItem::Buy() {
    // The Ref lets the callback skip the claim if this offer no longer exists.
    engine::Ref<GoldShopItem> self(*this);
    GamePurchaser::UseGem(price, [self] {
        if (GoldShopItem* offer = self.Get()) offer->Claim();
    });
}

void GoldShopItem::Claim() {
    GameDatas::SetGold(GameDatas::Gold() + bonus);
    EffectManager::GoldPop(transform());
}
