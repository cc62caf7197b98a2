#include "online/ads/PopupAdsConfirm.h"

#include <string>

#include "engine/animation/AnimationEvent.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

void PopupAdsConfirm::SetCount(int count) {
    if (engine::Text* text = countText.Get()) text->SetText(std::to_string(count));
    if (count != 0) return;
    // Hidden first, so an action that confirms again (or hides the scene) finds the popup closed.
    gameObject().SetActive(false);
    if (callback) callback();
}

void PopupAdsConfirm::OnClickClose() { gameObject().SetActive(false); }

void PopupAdsConfirm::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.Is("SetCount")) SetCount(e.intParameter);
}
