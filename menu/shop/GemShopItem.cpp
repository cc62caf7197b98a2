/*
 * Shows a gem pack and pays it out, with the label, badge and payout depending on whether the pack
 * was taken before and on the remote flag.
 */
#include "menu/shop/GemShopItem.h"

#include "core/events/EventDispatcher.h"
#include "core/rewards/EffectManager.h"
#include "core/startup/RemoteConfigClient.h"
#include "core/state/GameDatas.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

bool GemShopItem::own() const { return GameDatas::GetOwnGemShopItem(id); }

void GemShopItem::Start() {
    // Read before Setup, which uses the flag for both label and badge.
    x2ValueEnabled = RemoteConfigClient::GetBool(RemoteConfigID::x2_value_gem_shop);
    Setup();
    EventDispatcher::AddEvent(EventID::OwGemShopItemChanged, *this, [this](const std::any&) { Setup(); });
}

void GemShopItem::Setup() {
    if (bonusText) {
        bonusText->SetText(own() || !x2ValueEnabled
                               ? engine::Format("+{0:0,0}", bonus)
                               : engine::Format("+{0:0,0}\n<color=green><size=90%>(+{1:0,0})</size></color>", bonus, bonus));
    }
    if (saleObj) saleObj->SetActive(canGetBonus());
}

void GemShopItem::Claim() {
    // The bonus is decided before the pack is marked as owned; the other order would never double.
    // A bonus of 500 pays 1000 first, then 500.
    GameDatas::SetGem(GameDatas::Gem() + bonus * (canGetBonus() ? 2 : 1));
    GameDatas::SetOwnGemShopItem(id, true);
    EffectManager::GemPop(transform());
}
