#pragma once
// One step of the video chain: its gifts, and a button while it is the step to watch. A watched
// video pays the gifts, drops gold and gems into the reserve box and moves the chain on.
#include "core/rewards/GiftPack.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Text;
}
class AdsRewardBoxReserve;
class RewardsList;

class AdsRewardItem : public engine::Behaviour {
public:
    static constexpr int kGoldToBox = 1000;
    static constexpr int kGemToBox = 100;
    static constexpr int kSteps = 3;
    static constexpr double kLockHours = 5;

    engine::Ref<engine::GameObject> buttonWatch;
    engine::Ref<engine::GameObject> watchedObj;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::Text> orderText;
    std::vector<GiftPack> giftPacks;
    engine::Ref<engine::Transform> goldStore;
    engine::Ref<engine::Transform> gemStore;
    engine::Ref<AdsRewardBoxReserve> boxReserve;
    engine::Ref<RewardsList> rewardsList;

    void Awake() override;

    // -1 watched, 0 to watch now, 1 locked.
    void Setup(int state);
    void WatchVideo() { OnWatchVideo(); }
    void OnWatchVideo();
    void OnVideoWatched();

private:
    ClonedGifts gifts_;
};
