#include "core/rewards/ZoneReward.h"

#include "engine/log/Log.h"

// Zone 2 maps to index 0, so three entries serve zones 2 to 4. Zone 1 gives -1 and zone 5 gives 3;
// both are logged and return an empty list.
GiftList ZoneReward::GetGifts(int zone) const {
    const int index = zone - 2;
    if (index < 0 || index >= static_cast<int>(zoneRewardStructs.size())) {
        engine::LogError("zone reward: zone {} has no entry ({} zones after the first have one)", zone,
                         zoneRewardStructs.size());
        return {};
    }
    return GiftsOf(zoneRewardStructs[static_cast<std::size_t>(index)].giftPacks);
}
