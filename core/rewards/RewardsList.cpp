/*
 * Swaps the row's old cells for new ones, one for each gift that yields a cell. Only cells are
 * kept, so the gifts need to live no longer than the call.
 */
#include "core/rewards/RewardsList.h"

#include "core/rewards/ElementStruct.h"
#include "core/rewards/Gift.h"

void RewardsList::Setup(const GiftList& gifts) {
    std::vector<const Gift*> shown;
    shown.reserve(gifts.size());
    for (const auto& gift : gifts) shown.push_back(gift.get());
    Setup(shown);
}

void RewardsList::Setup(const std::vector<const Gift*>& gifts) {
    for (const auto& ref : pools) {
        // Cells go back before the list is cleared, since these refs are the row's only record of
        // them.
        if (engine::GameObject* cell = ref.Get()) ReturnCell(*cell);
    }
    pools.clear();
    for (const Gift* gift : gifts) {
        if (!gift) continue;
        if (engine::GameObject* cell = gift->GetObject(&transform())) pools.emplace_back(*cell);
    }
}
