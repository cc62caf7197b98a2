#pragma once
// The stage map: a vertical scroll view of stage buttons. It sits on the scroll view, with the
// stage items below its content.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class ScrollRect;
}
class StageItem;

class SelectStage : public engine::Behaviour {
public:
    static inline engine::Ref<SelectStage> Instance;

    // The active stage items below the map, in hierarchy order, taken when the map is made.
    std::vector<engine::Ref<StageItem>> stageItems;

    StageItem* GetStageItem(int stage) const;
    int GetCountStage() const;
    // Opens "BoardSelectLevel" for the item's stage.
    void SelectStageItem(StageItem& stageItem);

    void Awake() override;
    // Brings the current stage into view.
    void Start() override;
    void OnDestroy() override;
};
