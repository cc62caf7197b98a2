/*
 * Loads the quest, ad reward, daily gift and shop tables from the real content and checks that
 * their amounts, gifts and sizes are usable. A missing table ends the test at once, while a bad
 * entry is reported by name and the checks go on.
 */
#include <gtest/gtest.h>

#include "content/menu/RewardTables.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TableAssets.h"
#include "engine/assets/Resources.h"
#include "menu/quests/QuestData.h"

namespace {

TEST(RewardContentTest, QuestsBoxesWeeksAndChestsAreSound) {
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    // Read hands over ownership, so the registry has to live as long as the quests are being
    // looked at.
    std::unique_ptr<ResourcesData> registry = TableAssets::Read<ResourcesData>("ResourcesData");
    ASSERT_TRUE(registry);
    ASSERT_FALSE(registry->questDatas.empty());
    for (const QuestData* quest : registry->questDatas) {
        EXPECT_GT(quest->max, 0) << quest->name;
        EXPECT_NE(quest->questType, QuestType::none) << quest->name;
        EXPECT_FALSE(quest->giftPacks.empty()) << quest->name;
        // A pack needs both a gift that resolves and a count of at least 1.
        for (const GiftPack& pack : quest->giftPacks) EXPECT_TRUE(pack.gift && pack.count > 0) << quest->name;
    }
    const auto* chain = TableAssets::Load<content::menu::AdsRewardChainTable>("menu/AdsRewardChain");
    ASSERT_TRUE(chain);
    EXPECT_GT(chain->maxGold, 0);
    EXPECT_GT(chain->maxGem, 0);
    EXPECT_EQ(chain->steps.size(), 3u);
    const auto* daily = TableAssets::Load<content::menu::DailyGiftTable>("menu/DailyGift");
    ASSERT_TRUE(daily);
    ASSERT_EQ(daily->weeks.size(), 2u);
    // Each of the two weeks needs exactly seven days.
    for (const auto& week : daily->weeks) EXPECT_EQ(week.size(), 7u);
    const auto* shop = TableAssets::Load<content::menu::ShopGoodsTable>("menu/ShopGoods");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->gems.size(), 6u);
    for (const auto& chest : shop->chests) {
        // A weight of 0 is allowed, but a price of 0 is not.
        for (const auto& weight : chest.bonus) EXPECT_GE(weight.percentage, 0) << chest.name;
        EXPECT_GT(chest.priceX1, 0) << chest.name;
    }
}

}  // namespace
