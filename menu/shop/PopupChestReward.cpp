/*
 * Holds the gifts and the continue button back until a chest's opening animation has completed.
 * Setup stores the gifts, empties the shown list and starts the animation; the skeleton's complete
 * event, hooked up in Awake, leads through OnComplete to Opened, which shows what Setup stored.
 * Awake must have run before the animation completes, or nothing would end the wait.
 */
#include "menu/shop/PopupChestReward.h"

#include "core/rewards/RewardsList.h"
#include "engine/animation/SkeletonAnimator.h"
#include "menu/shop/ChestOpening.h"
#include "engine/object/GameObject.h"

PopupChestReward::PopupChestReward(const PopupChestReward& o)
    : engine::Behaviour(o),
      stateOpen(o.stateOpen),
      stateIdleOpen(o.stateIdleOpen),
      rewardsList(o.rewardsList),
      buttonContinue(o.buttonContinue),
      skeletonGraphic(o.skeletonGraphic) {}

void PopupChestReward::Awake() {
    if (!skeletonGraphic) skeletonGraphic = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonGraphic.Get()) {
        skeleton->state().complete.AddListener(*this, [this](engine::TrackEntry& entry) { OnComplete(entry); });
    }
}

void PopupChestReward::Setup(GiftList list) {
    gifts = std::move(list);
    if (RewardsList* shown = rewardsList.Get()) shown->Setup(GiftList{});
    if (engine::GameObject* button = buttonContinue.Get()) button->SetActive(false);
    engine::SkeletonAnimator* skeleton = skeletonGraphic.Get();
    // Without a chest to open the gifts show at once, so the popup can still be closed.
    if (!skeleton) return Opened();
    PlayChestOpening(*skeleton, stateOpen, stateIdleOpen);
}

void PopupChestReward::OnComplete(engine::TrackEntry& entry) {
    // The listener hears each completed animation of this skeleton, so the name picks out the
    // opening one. stateOpen must match the animation's name exactly.
    if (entry.animationName() == stateOpen) Opened();
}

void PopupChestReward::Opened() {
    if (engine::GameObject* button = buttonContinue.Get()) button->SetActive(true);
    if (RewardsList* shown = rewardsList.Get()) shown->Setup(gifts);
}
