#pragma once
// The reserve box beside the video chain: every watched video drops gold and gems into it, up to
// its two maxima. Once it is full in both it empties itself two days later unless taken.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/text/DateTime.h"

namespace engine {
class Text;
}
class AdsRewardReserveProcess;

class AdsRewardBoxReserve : public engine::Behaviour {
public:
    // Shown while the box is full.
    engine::Ref<engine::GameObject> resetObj;
    engine::Ref<AdsRewardReserveProcess> gold;
    engine::Ref<AdsRewardReserveProcess> gem;
    engine::Ref<engine::Text> timeResetText;
    engine::Ref<engine::GameObject> buttonClaim;
    int maxGold = 3000;
    int maxGem = 300;

    static int goldStore();
    static int gemStore();
    static engine::DateTime timeTarget();
    bool full() const { return gemStore() >= maxGem && goldStore() >= maxGold; }

    void OnEnable() override { Setup(); }

    void AddGold(int amount);
    void AddGem(int amount);
    void Setup();
    void UpdateTimeTarget();
    // The box's claim button.
    void Claim();
    void GetReward(int goldAmount, int gemAmount);

private:
    void Add(int amount, bool gems);
    engine::Routine IEExpiry();
};
