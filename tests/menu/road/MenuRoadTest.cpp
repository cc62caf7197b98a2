// A fresh player's road through the real scenes: the policy, stage 1, the menu and its tutorial
// (the damage skill, then stage 2 from the map), a hero level on the way, and back to the stage-3
// hint. Both stages are played by the automatic player with the fast-boss switch and a hero made
// strong enough to clear them quickly; the victory board's own answer leads back to the menu.
// Everything in the menu is the player's own taps, on the hinted button while a hint is lit.
#include "core/startup/StartupFixture.h"
#include "../support/TutorialSteps.h"

#include <memory>

#include "battle/autoplay/AutoPlayer.h"
#include "core/tables/GameSettings.h"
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

    // Waits for the tutorial's hint on the button and taps it.
    void Follow(const std::string& path, bool handShows = true) {
        ASSERT_TRUE(AwaitHint(rt, path, handShows));
        Tap(path);
    }
    void Tap(const std::string& path) {
        const engine::ui::ClickOutcome outcome = engine::ui::Click(path);
        ASSERT_TRUE(outcome.clicked()) << path << ": " << outcome.message;
        rt.Step(1);
    }
    void TearDown() override {
        if (HeroDatabase* table = ResourcesData::GetHeroDatabase(HeroID::hero1); table && table->data && damageBefore > 0) {
            table->data->damage = damageBefore;
        }
        if (GameSettings* settings = GameSettings::Instance()) settings->fastSpawnBoss = false;
    }
    void StrongHeroAndShortWaves() {
        GameSettings* settings = GameSettings::Instance();
        ASSERT_NE(settings, nullptr);
        settings->fastSpawnBoss = true;
        HeroDatabase* table = ResourcesData::GetHeroDatabase(GameDatas::heroSelected());
        ASSERT_TRUE(table && table->data);
        damageBefore = table->data->damage;
        table->data->damage *= 1000.0f;
        rt.input().AddSource(std::make_unique<AutoPlayer>());
    }
    // Lets the automatic player win the stage and go back to the menu; the gold the run picked up.
    int PlayStageToVictory() {
        EXPECT_EQ(Scene(), "GamePlay");
        AutoPlayer::StageReport report;
        EXPECT_TRUE(rt.StepUntil([&report] { return AutoPlayer::Track(report); }, 60 * 60 * 4));
        EXPECT_EQ(report.outcome, "victory");
        EXPECT_TRUE(StepUntilScene("GameMenu"));
        rt.Step(5);
        return report.gold;
    }
    float damageBefore = 0.0f;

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

TEST_F(MenuRoadTest, AFreshPlayerWinsStageOneFollowsTheMenuTutorialToStageTwoAndComesBackToTheStageThreeHint) {
    StrongHeroAndShortWaves();
    Launch();
    ASSERT_TRUE(rt.StepUntil([] { return engine::ui::OpenBoards("Canvas/Boards") == std::vector<std::string>{"BoardPolicy"}; }, 120));
    Tap("Canvas/Boards/BoardPolicy/Panel/ButtonContinue");
    ASSERT_TRUE(StepUntilScene("GamePlay"));
    EXPECT_EQ(GameSetup::stageSelected, 1);
    EXPECT_EQ(GameSetup::gameMode, GameMode::normal);

    const int runGold = PlayStageToVictory();
    ASSERT_EQ(Scene(), "GameMenu");
    EXPECT_EQ(GameDatas::GetStarStage(1), 1);
    EXPECT_EQ(GameDatas::StageCurrent(), 2);
    EXPECT_EQ(GameDatas::Gold(), runGold + VictoryGold(1));
    // The shop is off this road: the purse is filled to the upgrade's price and 100 more.
    GameDatas::SetGold(2100);
    HeroDatabase& hero = *ResourcesData::GetHeroDatabase(GameDatas::heroSelected());
    ASSERT_EQ(hero.level(), 1);
    ASSERT_EQ(hero.priceUpgrade(), 2000);

    // The menu: the boards it pops first, then the tutorial's hints, one lit button at a time.
    EXPECT_EQ(engine::ui::Find("Canvas/Tabs/TabHeroes")->activeInHierarchy(), true);
    CloseMenuBoards(rt);
    Follow("Canvas/MenuBar/ButtonHeroes", false);
    Follow("Canvas/Tabs/TabHeroes/PageHeroes/ButtonUpgrade");
    TouchScreen(rt);  // the tutorial's bubble
    Follow("Canvas/Boards/BoardHeroInfomation/Panel/TreeDamage/ButtonUpgrade");
    EXPECT_EQ(hero.GetLevelSkill(1), 1);
    // Between hints every button reacts: a level for the hero on the same board.
    rt.Step(2);
    Tap("Canvas/Boards/BoardHeroInfomation/Panel/ButtonUpgrade");
    EXPECT_EQ(hero.level(), 2);
    EXPECT_EQ(GameDatas::Gold(), 100);
    Tap("Canvas/Boards/BoardHeroInfomation/Panel/ButtonClose");

    // Stage 2 from the map, at normal, from the Play hint.
    Follow("Canvas/MenuBar/ButtonMap");
    EXPECT_TRUE(GameDatas::IsClearTutorial(TutorialID::menu_stage_2));
    Follow("Canvas/Tabs/TabMap/Map/Content/Stage2");
    ASSERT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardSelectLevel"});
    Follow("Canvas/Boards/BoardSelectLevel/Panel/ButtonPlay");
    ASSERT_TRUE(StepUntilScene("GamePlay"));
    EXPECT_EQ(GameSetup::stageSelected, 2);
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);

    const int secondRunGold = PlayStageToVictory();
    ASSERT_EQ(Scene(), "GameMenu");
    EXPECT_EQ(GameDatas::GetStarStage(1), 1);
    EXPECT_EQ(GameDatas::GetStarStage(2), 1);
    EXPECT_EQ(GameDatas::StageCurrent(), 3);
    EXPECT_EQ(GameDatas::Gold(), 100 + VictoryGold(2) + secondRunGold);
    EXPECT_EQ(hero.level(), 2);
    // The stage-3 hint: the map, where stage 2 shows passed with its star and stage 3 current.
    CloseMenuBoards(rt);
    Follow("Canvas/MenuBar/ButtonMap");
    EXPECT_TRUE(GameDatas::IsClearTutorial(TutorialID::menu_stage3));
    EXPECT_TRUE(engine::ui::Find("Canvas/Tabs/TabMap/Map/Content/Stage2/Pass")->activeInHierarchy());
    EXPECT_TRUE(engine::ui::Find("Canvas/Tabs/TabMap/Map/Content/Stage2/Stars/Star1")->activeInHierarchy());
    EXPECT_TRUE(engine::ui::Find("Canvas/Tabs/TabMap/Map/Content/Stage3/Current")->activeInHierarchy());
    ASSERT_TRUE(AwaitHint(rt, "Canvas/Tabs/TabMap/Map/Content/Stage3"));
}

}  // namespace
}  // namespace menutest
