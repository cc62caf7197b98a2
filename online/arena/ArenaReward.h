#pragma once
// What a closed room pays its members, by the room's rank and the member's place: six bands of
// places per rank, each a list of packs.
#include <vector>

#include "core/rewards/GiftPack.h"

struct ArenaReward_RewardRank {
    std::vector<GiftPack> top1;
    std::vector<GiftPack> top2;
    std::vector<GiftPack> top3;
    std::vector<GiftPack> top4_10;
    std::vector<GiftPack> top11_39;
    // Place 40 and after, one place before the demotion places.
    std::vector<GiftPack> top40_50;

    // The band a place falls in: 1 (and below), 2, 3, up to 10, up to 39, else the last.
    const std::vector<GiftPack>& Band(int place) const;

    void ReadFields(const TableReader& in);
};

struct ArenaReward {
    // One per rank, index rank - 1.
    std::vector<ArenaReward_RewardRank> rewardRanks;

    // Copies of the band's gifts, so granting them leaves the table as it is. A rank outside the
    // table (one read from elsewhere) is clamped to the arena's ranks first; a table without the
    // rank gives nothing, logged.
    GiftList GetGift(int rank, int place) const;
    // Authoring: scales every count of rank index i by 1 + 0.5 i, truncating, in place.
    void Caculate();

    void ReadFields(const TableReader& in) { in.ReadRecords("rewardRanks", rewardRanks); }
};
