/*
 * Checks on the real content that there are at least five stages and that the arena reward table
 * has ten ranks, each with a filled reward list for every band of places.
 */
#include <gtest/gtest.h>

#include "core/tables/ResourcesData.h"
#include "core/tables/TableAssets.h"
#include "engine/assets/Resources.h"
#include "online/arena/ArenaReward.h"

namespace {

TEST(ArenaContentTest, TheRewardTablePaysEveryPlaceOfEveryRankAndTheStagesCoverThePlaceholder) {
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    // A room this device opens is played on a stage from 5 on.
    std::unique_ptr<ResourcesData> registry = TableAssets::Read<ResourcesData>("ResourcesData");
    ASSERT_TRUE(registry);
    EXPECT_GE(registry->mapDatabases.size(), 5u);

    const ArenaReward* table = TableAssets::Load<ArenaReward>("rewards/ArenaReward");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rewardRanks.size(), 10u);
    for (std::size_t rank = 0; rank < table->rewardRanks.size(); ++rank) {
        const ArenaReward_RewardRank& r = table->rewardRanks[rank];
        // The six bands join without a gap from place 1 to place 50: 1, 2, 3, 4 to 10, 11 to 39
        // and 40 to 50.
        for (const auto* band : {&r.top1, &r.top2, &r.top3, &r.top4_10, &r.top11_39, &r.top40_50}) {
            // Messages count ranks from 1, so index 0 is reported as rank 1.
            EXPECT_FALSE(band->empty()) << "rank " << rank + 1;
            for (const GiftPack& pack : *band) EXPECT_TRUE(pack.gift && pack.count > 0) << "rank " << rank + 1;
        }
    }
}

}  // namespace
