// A fresh player's road through the real scenes: the policy, stage 1, the menu, a hero level,
// stage 2 chosen on the map, and back. Each stage is ended early by the play scene's own stage
// controller as a won run would end it, with the gold the run picked up; everything before and
// after is the player's own taps.
#include "core/startup/StartupFixture.h"

#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/rewards/VictoryReward.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TableAssets.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UiDriver.h"

namespace menutest {
namespace {

class MenuRoadTest : public startuptest::StartupFixture {
protected:
    // Other suites of this binary leave registries of their own; the road runs on the content's.
    void SetUp() override {
        std::unique_ptr<ResourcesData> content = TableAssets::Read<ResourcesData>("ResourcesData");
        ASSERT_NE(content, nullptr);
        engine::Resources::Add("ResourcesData", std::move(*content));
    }

    void Tap(const std::string& path) {
        const engine::ui::ClickOutcome outcome = engine::ui::Click(path);
        ASSERT_TRUE(outcome.clicked()) << path << ": " << outcome.message;
        rt.Step(1);
    }
    // Ends the stage as a won run with this much gold picked up, then leaves for the menu.
    void WinStage(int runGold) {
        ASSERT_EQ(Scene(), "GamePlay");
        rt.Step(2);
        GamePlay_Controller* controller = GamePlay_Controller::Instance.Get();
        ASSERT_NE(controller, nullptr);
        GamePlay_Data::SetGold(runGold);
        controller->EndGame(true);
        rt.Step(2);
        Tap("Canvas/Boards/BoardVictory/Panel/ButtonHome");
        ASSERT_TRUE(StepUntilScene("GameMenu"));
        rt.Step(5);
    }
    static int VictoryGold(int stage) {
        int gold = 0;
        const VictoryReward* reward = ResourcesData::GetVictoryReward(stage);
        EXPECT_NE(reward, nullptr) << "stage " << stage;
        if (!reward) return gold;
        for (const auto& gift : reward->GetGifts(GameLevel::normal)) {
            if (gift->source.name() == "GiftCell_Gold") gold += gift->count;
        }
        return gold;
    }
};

TEST_F(MenuRoadTest, AFreshPlayerWinsStageOneUpgradesTheHeroAndPlaysStageTwoFromTheMap) {
    Launch();
    ASSERT_TRUE(rt.StepUntil([] { return engine::ui::OpenBoards("Canvas/Boards") == std::vector<std::string>{"BoardPolicy"}; }, 120));
    Tap("Canvas/Boards/BoardPolicy/Panel/ButtonContinue");
    ASSERT_TRUE(StepUntilScene("GamePlay"));
    EXPECT_EQ(GameSetup::stageSelected, 1);
    EXPECT_EQ(GameSetup::gameMode, GameMode::normal);

    const int stageOneGold = VictoryGold(1);
    WinStage(2000 - stageOneGold + 100);
    EXPECT_EQ(GameDatas::GetStarStage(1), 1);
    EXPECT_EQ(GameDatas::StageCurrent(), 2);
    EXPECT_EQ(GameDatas::Gold(), 2100);
    HeroDatabase& hero = *ResourcesData::GetHeroDatabase(GameDatas::heroSelected());
    ASSERT_EQ(hero.level(), 1);
    ASSERT_EQ(hero.priceUpgrade(), 2000);

    // The menu: the hero first, then a level for it.
    EXPECT_EQ(engine::ui::Find("Canvas/Tabs/TabHeroes")->activeInHierarchy(), true);
    Tap("Canvas/Tabs/TabHeroes/PageHeroes/ButtonUpgrade");
    Tap("Canvas/Boards/BoardHeroInfomation/Panel/ButtonUpgrade");
    EXPECT_EQ(hero.level(), 2);
    EXPECT_EQ(GameDatas::Gold(), 100);
    Tap("Canvas/Boards/BoardHeroInfomation/Panel/ButtonClose");

    // Stage 2 on the map, at normal.
    Tap("Canvas/MenuBar/ButtonMap");
    Tap("Canvas/Tabs/TabMap/Map/Content/Stage2");
    ASSERT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardSelectLevel"});
    Tap("Canvas/Boards/BoardSelectLevel/Panel/ButtonPlay");
    ASSERT_TRUE(StepUntilScene("GamePlay"));
    EXPECT_EQ(GameSetup::stageSelected, 2);
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);

    WinStage(300);
    EXPECT_EQ(GameDatas::GetStarStage(1), 1);
    EXPECT_EQ(GameDatas::GetStarStage(2), 1);
    EXPECT_EQ(GameDatas::StageCurrent(), 3);
    EXPECT_EQ(GameDatas::Gold(), 100 + VictoryGold(2) + 300);
    EXPECT_EQ(hero.level(), 2);
    // The map shows the way won: stage 2 passed with its star, stage 3 current.
    Tap("Canvas/MenuBar/ButtonMap");
    EXPECT_TRUE(engine::ui::Find("Canvas/Tabs/TabMap/Map/Content/Stage2/Pass")->activeInHierarchy());
    EXPECT_TRUE(engine::ui::Find("Canvas/Tabs/TabMap/Map/Content/Stage2/Stars/Star1")->activeInHierarchy());
    EXPECT_TRUE(engine::ui::Find("Canvas/Tabs/TabMap/Map/Content/Stage3/Current")->activeInHierarchy());
}

}  // namespace
}  // namespace menutest
