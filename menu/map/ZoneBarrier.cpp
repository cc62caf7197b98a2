/*
 * Compares the player's stars with the zone's requirement and shows the barrier as locked,
 * claimable or gone. Claim either explains the barrier in a popup or pays the reward, records the
 * claim and runs Setup again to refresh the barrier from the stored state.
 */
#include "menu/map/ZoneBarrier.h"

#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/rewards/Gift.h"
#include "core/rewards/ZoneReward.h"
#include "core/state/GameDatas.h"
#include "core/ui/Popup_UIs.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "menu/map/PopupZoneBarrier.h"
#include "menu/shop/PopupChestReward.h"

void ZoneBarrier::Setup(int zoneNumber) {
    zone = zoneNumber;
    const int required = GameDatas::GetStarRequire(zone);
    // Owning exactly the required number is enough: 10 of 10 unlocks, 9 of 10 does not.
    unlocked = GameDatas::stars() >= required;
    if (engine::Text* text = starRequireText.Get()) {
        text->SetText(unlocked ? std::string()
                               : engine::Format(language::LanguageManager::GetText("notice_zone_barrier_star"),
                                                required, TextIcon::star));
    }
    if (!unlocked) return;
    claimed = GameDatas::ClaimedZone(zone);
    if (claimed) {
        gameObject().SetActive(false);
    } else if (engine::GameObject* mark = claimableObj.Get()) {
        mark->SetActive(true);
    }
}

void ZoneBarrier::Claim() {
    if (claimed || !unlocked) {
        if (auto* popup = Popup_UIs::OpenPopup<PopupZoneBarrier>("PopupZoneBarrier")) popup->Setup(*this);
        else engine::LogWarning("ZoneBarrier: no \"PopupZoneBarrier\" in this scene");
        return;
    }
    GiftList gifts;
    if (reward) gifts = reward->GetGifts(zone);
    else engine::LogWarning("ZoneBarrier: zone {} has no reward asset; the zone opens without gifts", zone);
    // The gifts are used before the list is moved into the popup, so they are granted even if no
    // popup opens.
    for (const std::unique_ptr<Gift>& gift : gifts) gift->Use();
    if (auto* popup = Popup_UIs::OpenPopup<PopupChestReward>("PopupChestReward")) popup->Setup(std::move(gifts));
    GameDatas::ClaimZone(zone);
    // Must follow ClaimZone: Setup reads the claim back, sets claimed and hides the barrier.
    Setup(zone);
}
