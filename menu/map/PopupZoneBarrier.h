#pragma once
// "PopupZoneBarrier": a barrier whose zone is still locked, or already claimed, tells how many
// stars the zone needs and what it gives, and offers a way back to a stage that can win stars.
#include "core/ui/IPopup.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine
class RewardsList;
class ZoneBarrier;

class PopupZoneBarrier : public engine::Behaviour, public IPopup {
public:
    engine::Ref<engine::Text> describeText;
    engine::Ref<RewardsList> rewardsList;
    // The map's scroll view.
    engine::Ref<engine::ScrollRect> scrollRect;

    void Setup(const ZoneBarrier& barrier);
    // Scrolls the map to the current stage when its zone is open, else to the first stage that can
    // still win stars; closes the popup.
    void Go();
    void InitPopup() override {}
};
