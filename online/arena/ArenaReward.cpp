/*
 * Picks a member's gifts in two steps, the clamped rank choosing a row and the place choosing a
 * band within it, from a table that Caculate can scale in place.
 */
#include "online/arena/ArenaReward.h"

#include "engine/log/Log.h"
#include "online/arena/Arena.h"

const std::vector<GiftPack>& ArenaReward_RewardRank::Band(int place) const {
    // The tests ascend, so each needs only its upper bound: place 11 fails the test for 10 and
    // lands in top11_39.
    if (place <= 1) return top1;
    if (place == 2) return top2;
    if (place == 3) return top3;
    if (place <= 10) return top4_10;
    if (place <= 39) return top11_39;
    return top40_50;
}

void ArenaReward_RewardRank::ReadFields(const TableReader& in) {
    in.ReadRecords("top1", top1);
    in.ReadRecords("top2", top2);
    in.ReadRecords("top3", top3);
    in.ReadRecords("top4_10", top4_10);
    in.ReadRecords("top11_39", top11_39);
    in.ReadRecords("top40_50", top40_50);
}

GiftList ArenaReward::GetGift(int rank, int place) const {
    const auto index = static_cast<std::size_t>(ArenaRecords::ClampRank(rank) - 1);
    if (index >= rewardRanks.size()) {
        engine::LogError("arena reward: rank {} has no entry ({} ranks have one)", index + 1, rewardRanks.size());
        return {};
    }
    return GiftsOf(rewardRanks[index].Band(place));
}

void ArenaReward::Caculate() {
    for (std::size_t i = 0; i < rewardRanks.size(); ++i) {
        const double factor = 1.0 + 0.5 * static_cast<double>(i);
        ArenaReward_RewardRank& r = rewardRanks[i];
        // At index 1 the factor is 1.5, so a count of 5 becomes 7; a second run starts from that 7
        // and gives 10.
        for (auto* band : {&r.top1, &r.top2, &r.top3, &r.top4_10, &r.top11_39, &r.top40_50})
            for (GiftPack& pack : *band) pack.count = static_cast<int>(pack.count * factor);
    }
}
