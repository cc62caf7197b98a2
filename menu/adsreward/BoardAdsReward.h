#pragma once
// The board of the video chain: three rewarded videos watched in order, each paying its step's
// gifts; after the third the chain locks for five hours and starts again at the first step.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/text/DateTime.h"
#include "menu/heroes/INotice.h"

#include <vector>

namespace engine {
class Text;
}
class AdsRewardItem;
class AdsRewardNode;

class BoardAdsReward : public engine::Behaviour, public IBoard, public INotice {
public:
    engine::Ref<engine::Text> timeResetText;
    // Collected from the board's children when it wakes, in child order; step i goes with node i.
    std::vector<engine::Ref<AdsRewardItem>> adsRewardItems;
    std::vector<engine::Ref<AdsRewardNode>> adsRewardNodes;

    static int index();
    static engine::DateTime timeTarget();

    void Awake() override;
    void OnBegin() override { Setup(); }
    void OnClose() override {}
    void Setup();
    // The chain is open: its red dot is on.
    bool NoticeActivate() override;

private:
    engine::Routine IELock();
};
