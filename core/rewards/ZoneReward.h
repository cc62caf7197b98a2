#pragma once
// What opening each zone's barrier gives. Zone 1 is open from the start, so the first entry is
// zone 2's.
#include "core/rewards/GiftPack.h"

struct ZoneRewardStruct {
    std::vector<GiftPack> giftPacks;

    void ReadFields(const TableReader& in) { in.ReadRecords("giftPacks", giftPacks); }
};

struct ZoneReward {
    std::vector<ZoneRewardStruct> zoneRewardStructs;

    // Copies; empty (logged) for a zone the designers gave no entry.
    GiftList GetGifts(int zone) const;

    void ReadFields(const TableReader& in) { in.ReadRecords("zoneRewardStructs", zoneRewardStructs); }
};
