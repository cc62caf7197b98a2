#pragma once
// One day of the daily gift. Container 0 holds week 1; container 1 holds the current week from
// week 2 on, so every later week shows the second week's gifts again under its own day numbers.
#include "core/rewards/GiftPack.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/text/DateTime.h"

#include <vector>

namespace engine {
class Text;
}
class RewardsList;

class DailyGiftItem : public engine::Behaviour {
public:
    engine::Ref<RewardsList> rewardsList;
    engine::Ref<engine::GameObject> receivedObj;
    engine::Ref<engine::GameObject> claimableObj;
    engine::Ref<engine::Text> dayText;
    std::vector<GiftPack> giftPacks;
    ClonedGifts gifts;

    int week() const;
    int day() const;
    static int dayClaim();
    static engine::DateTime timeTarget();
    bool canClaim() const;

    void Awake() override;
    void Setup();
    // The day's button.
    void Select();
    void ClaimReward();
};
