/*
 * Collects the map's stage items in Awake and publishes the map through Instance, where other map
 * code finds it. Start then scrolls to the current stage, so it relies on the list Awake filled. A
 * pressed item comes back through SelectStageItem, which hands its stage number to the level
 * board.
 */
#include "menu/map/SelectStage.h"

#include "core/state/GameDatas.h"
#include "core/ui/Board_UIs.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menu/map/BoardSelectLevel.h"
#include "menu/map/StageItem.h"

void SelectStage::Awake() {
    Instance = this;
    stageItems.clear();
    for (StageItem* item : gameObject().GetComponentsInChildren<StageItem>()) stageItems.emplace_back(item);
}

void SelectStage::OnDestroy() {
    // A newer map may have registered itself before this one is destroyed; its Instance must
    // survive.
    if (Instance.Get() == this) Instance = nullptr;
}

StageItem* SelectStage::GetStageItem(int stage) const {
    for (const engine::Ref<StageItem>& item : stageItems) {
        // The number is asked of the item, not taken from its place in the list, so gaps in the
        // list do no harm.
        if (item && item->stage() == stage) return item.Get();
    }
    return nullptr;
}

int SelectStage::GetCountStage() const { return static_cast<int>(stageItems.size()); }

void SelectStage::Start() {
    auto* scroll = gameObject().GetComponent<engine::ScrollRect>();
    if (!scroll || !scroll->content || stageItems.empty()) return;
    StageItem* target = GetStageItem(GameDatas::StageCurrent());
    // A current stage past the end of the map, say 13 of 12, falls back to the last item.
    if (!target) target = stageItems.back().Get();
    if (!target) return;
    auto* view = scroll->viewport ? scroll->viewport.Get() : dynamic_cast<engine::RectTransform*>(&transform());
    if (!view) return;
    const float h = scroll->content->rect().height - view->rect().height;
    // Content no taller than the view has nowhere to scroll, and h is the divisor below.
    if (h <= 0.0f) return;
    auto& item = static_cast<engine::RectTransform&>(target->transform());
    item.SyncPlacementUpward();
    const float y = item.localPosition().y;
    // Centres the item, taking y from the content's middle: with h 1000, y 0 gives 0.5 and y 250
    // gives 0.75. Items near an end clamp to 0 or 1.
    scroll->SetNormalizedPosition({0.0f, engine::Mathf::Clamp01((0.5f * h + y) / h)});
}

void SelectStage::SelectStageItem(StageItem& stageItem) {
    Board_UIs* boards = Board_UIs::Instance.Get();
    engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardSelectLevel") : nullptr;
    auto* levels = board ? board->GetComponent<BoardSelectLevel>() : nullptr;
    if (!levels) {
        engine::LogWarning("SelectStage: no \"BoardSelectLevel\" to choose the difficulty of stage {}", stageItem.stage());
        return;
    }
    levels->Setup(stageItem.stage());
}
