#pragma once
// One row of the quest board: what the quest asks, how far the player is, its gifts and the claim
// that is due (the first claim, or the second one after a rewarded video).
#include "core/rewards/GiftPack.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <functional>

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine
class QuestData;
class RewardsList;

class QuestItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> describeText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Slider> progress;
    engine::Ref<RewardsList> rewardList;
    engine::Ref<engine::GameObject> buttonClaim;
    engine::Ref<engine::GameObject> buttonClaimByAds;
    std::function<void()> onClaim;
    ClonedGifts gifts;
    // A table: tables never unload.
    QuestData* questData = nullptr;

    void Start() override;

    void Setup(QuestData& quest);
    void Claim();
    void ClaimByAds();
    void ClaimReward();
    void PingClaim() {}

private:
    void AfterClaim();
};
