/*
 * Builds the pooled cell that shows a gift and reads the fields shared by the gift kinds; derived
 * kinds extend both by calling these versions first.
 */
#include "core/rewards/Gift.h"

#include "core/pools/PoolingManager.h"
#include "core/rewards/GiftCell.h"
#include "engine/object/GameObject.h"

engine::GameObject* Gift::GetObject(engine::Transform* parent) const {
    engine::GameObject* cell = PoolingManager::GetObjectPooled(source.Get(), parent);
    if (!cell) return nullptr;
    // A cell without a GiftCell is still returned, just without a count.
    if (GiftCell* giftCell = cell->GetComponent<GiftCell>()) giftCell->SetCount(count);
    return cell;
}

void Gift::ReadFields(const TableReader& in) {
    in.Read("source", source);
    in.Read("count", count);
}
