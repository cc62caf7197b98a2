#include "RewardFixture.h"

#include "core/tables/TableAssets.h"

namespace menutest {
namespace {

// The menu over the game's own content, as a player past stage 2 meets it on a fresh store.
class RewardsEndToEndTest : public RewardFixture {
protected:
    void OpenWithContent() {
        std::unique_ptr<ResourcesData> content = TableAssets::Read<ResourcesData>("ResourcesData");
        ASSERT_TRUE(content);
        engine::Resources::Add("ResourcesData", std::move(*content));
        content::RegisterGameMenuScene();
        engine::SceneRegistry::Register("GamePlay", [](engine::Scene&) { engine::GameObject::Create("PlayMarker"); });
        rt.LoadSceneNow("GameMenu");
        GoogleAds::CreateInstance();
        rt.StepUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 120);
        rt.Step(3);
    }
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (engine::GameObject* board : Board_UIs::Instance->boardsActive()) names.push_back(board->name);
        return names;
    }
};

TEST_F(RewardsEndToEndTest, TheMenuPopsItsBoardsInOrderAndEachClaimPaysExactlyItsGifts) {
    UseAds();
    GameDatas::SetStageCurrent(3);
    // Past the stage-3 hint of the menu tutorial.
    GameDatas::ClearTutorial(TutorialID::menu_stage3);
    OpenWithContent();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"BoardSaleHeroMegan", "BoardSaleDrone", "BoardDailyGift"}));

    int gold = 0, gems = 0;
    // Day 1 of the first week: 500 gold.
    Tap("Canvas/Boards/BoardDailyGift/Panel/Weeks/Week1/Day1");
    gold += 500;
    EXPECT_EQ(GameDatas::Gold(), gold);
    EXPECT_EQ(GameDatas::Gem(), gems);
    Tap("Canvas/Boards/BoardDailyGift/Panel/ButtonClose");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"BoardSaleHeroMegan", "BoardSaleDrone"}));
    Tap("Canvas/Boards/BoardSaleDrone/Panel/ButtonClose");
    Tap("Canvas/Boards/BoardSaleHeroMegan/Panel/ButtonClose");
    EXPECT_TRUE(Stack().empty());

    // The login quest: 20 gems.
    Tap("Canvas/MenuBar/ButtonHome");
    Tap("Canvas/Tabs/TabHome/ButtonQuest");
    Tap("Canvas/Boards/BoardQuest/Panel/daily/List/Content/DailyLogin/ButtonClaim");
    gems += 20;
    EXPECT_EQ(GameDatas::Gold(), gold);
    EXPECT_EQ(GameDatas::Gem(), gems);
    Tap("Canvas/Boards/BoardQuest/Panel/ButtonClose");

    // The first video of the chain: 300 gold, and the box holds the drop.
    Tap("Canvas/Tabs/TabHome/ButtonAdsReward");
    Tap("Canvas/Boards/BoardAdsReward/Panel/Chain/Step1/ButtonWatch");
    PlayVideo();
    gold += 300;
    EXPECT_EQ(GameDatas::Gold(), gold);
    EXPECT_EQ(GameDatas::Gem(), gems);
    EXPECT_EQ(GameDatas::adsRewardGoldStore(), 1000);
    EXPECT_EQ(GameDatas::adsRewardGemStore(), 100);
}

}  // namespace
}  // namespace menutest
