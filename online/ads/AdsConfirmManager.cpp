/*
 * Hands a rewarded video's start action to the popup of the current AdsConfirmManager, switching
 * the popup's object on first; with no manager or popup it only logs a warning.
 */
#include "online/ads/AdsConfirmManager.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "online/ads/PopupAdsConfirm.h"

void AdsConfirmManager::Confirm(std::function<void()> callback) {
    AdsConfirmManager* manager = Instance.Get();
    PopupAdsConfirm* shown = manager ? manager->popup.Get() : nullptr;
    if (!shown) {
        engine::LogWarning("ads: no advertisement confirmation in this scene; the video is not offered");
        return;
    }
    shown->gameObject().SetActive(true);
    shown->Confirm(std::move(callback));
}
