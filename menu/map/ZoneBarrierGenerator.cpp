/*
 * Walks the map in groups of five stages and places a barrier at each border between two groups,
 * set up with the number of the zone behind it. It reads the map through SelectStage::Instance, so
 * that map's Awake must have run first.
 */
#include "menu/map/ZoneBarrierGenerator.h"

#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "menu/map/SelectStage.h"
#include "menu/map/StageItem.h"
#include "menu/map/ZoneBarrier.h"

namespace {

engine::Vector3 PlacedPosition(StageItem& item) {
    // The placement is synced before the world position is read, as the midpoint depends on it.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&item.transform())) rect->SyncPlacementUpward();
    return item.transform().position();
}

}  // namespace

void ZoneBarrierGenerator::Setup() {
    SelectStage* map = SelectStage::Instance.Get();
    if (!map) return;
    const int n = map->GetCountStage();
    if (n - 1 < 5) return;
    if (!barrierSource) {
        engine::LogWarning("ZoneBarrierGenerator: no barrier template; the map shows no zone barriers");
        return;
    }
    // A border needs a stage on its far side: 10 stages give 9 / 5 = 1 barrier, 11 give two.
    for (int k = 0; k < (n - 1) / 5; ++k) {
        StageItem* last = map->GetStageItem(5 * (k + 1));
        StageItem* first = map->GetStageItem(5 * (k + 1) + 1);
        if (!last || !first) continue;
        engine::GameObject& barrier = engine::Instantiate(barrierSource, &transform());
        const engine::Vector3 a = PlacedPosition(*last);
        const engine::Vector3 b = PlacedPosition(*first);
        barrier.transform().SetPosition({0.0f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f});
        // For k = 0 the barrier stands between stages 5 and 6 and belongs to zone 2.
        if (auto* setup = barrier.GetComponent<ZoneBarrier>()) setup->Setup(k + 2);
    }
}
