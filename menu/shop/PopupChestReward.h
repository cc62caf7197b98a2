#pragma once
// "PopupChestReward": a chest opens, then shows the gifts its caller has already granted.
#include "core/rewards/GiftPack.h"
#include "core/ui/IPopup.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class GameObject;
class SkeletonAnimator;
class TrackEntry;
}  // namespace engine
class RewardsList;

class PopupChestReward : public engine::Behaviour, public IPopup {
public:
    std::string stateOpen;
    std::string stateIdleOpen;
    engine::Ref<RewardsList> rewardsList;
    engine::Ref<engine::GameObject> buttonContinue;
    engine::Ref<engine::SkeletonAnimator> skeletonGraphic;
    GiftList gifts;

    PopupChestReward() = default;
    // A copy starts with no gifts to show.
    PopupChestReward(const PopupChestReward& o);

    void Awake() override;
    void Setup(GiftList list);
    void InitPopup() override {}

private:
    void OnComplete(engine::TrackEntry& entry);
    void Opened();
};
