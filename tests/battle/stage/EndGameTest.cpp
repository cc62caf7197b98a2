/*
 * These tests end a stage through the controller and check what reaches the saved player data, the
 * quest counters, the analytics and the end boards. The constructor gives known starting values,
 * 1000 gold, no experience and a streak of 4 wins, so each expected number is that start plus what
 * the ending adds. A test picks stage, difficulty and mode first, because End() builds the scene
 * from them before it ends the run. The outcome then depends on the mode, on victory or defeat,
 * and on whether the stage has already ended.
 */
#include "battle/support/PlayFixture.h"

#include "core/loading/LoadingManager.h"
#include "core/rewards/GoldGift.h"
#include "core/rewards/VictoryReward.h"
#include "menu/quests/QuestValue.h"

namespace battletest {
namespace {

using Lines = std::vector<std::string>;

// Stages 1 to 3, each paying 10 gold at normal, 20 at hard and 30 at very hard on victory.
class EndGameTest : public PlayFixture {
protected:
    EndGameTest() {
        UseStages(3);
        // Works on a copy of the current registry, so the rewards are added to what it already
        // holds before it is registered again.
        ResourcesData registry = *ResourcesData::Instance();
        for (auto& reward : rewards) {
            reward.giftPacksEasy = {GiftPack{.gift = &gold, .count = 10}};
            reward.giftPacksHard = {GiftPack{.gift = &gold, .count = 20}};
            reward.giftPacksVeryHard = {GiftPack{.gift = &gold, .count = 30}};
            // The registry keeps pointers to the rewards, and these point at the gold gift, so
            // both are members that last as long as the test.
            registry.victoryRewards.push_back(&reward);
        }
        engine::Resources::Add("ResourcesData", std::move(registry));
        GameDatas::SetGold(1000);
        GameDatas::SetPlayerExp(0);
        QuestValue::SetCountWinContinuousStage(4);
    }

    // Plays the stage until the run holds 75 gold, then ends it.
    void End(bool victory) {
        Play();
        GamePlay_Data::SetGold(75);
        // Drops what was reported while the scene started, so Events() afterwards shows the ending
        // alone.
        sink->Clear();
        controller->EndGame(victory);
    }

    GoldGift gold;
    VictoryReward rewards[3];
};

TEST_F(EndGameTest, AHardVictoryOnAThreeStarStageKeepsItsStarsAndBanksTheRun) {
    GameSetup::stageSelected = 2;
    GameSetup::gameLevel = GameLevel::hard;
    GameDatas::SetStarStage(2, 3);
    GameDatas::SetStageCurrent(3);
    // A nonzero start tells a counter that was left alone from one that was reset.
    QuestValue::SetCountEarnNewStar(7);
    End(true);

    EXPECT_EQ(GameDatas::GetStarStage(2), 3);
    EXPECT_EQ(QuestValue::countEarnNewStar(), 7);
    EXPECT_EQ(GameDatas::StageCurrent(), 3);
    // The saved 1000, the 75 of the run and the hard reward of 20 make 1095.
    EXPECT_EQ(GameDatas::Gold(), 1000 + 75 + 20);
    EXPECT_EQ(Events(), Lines{});  // nothing is reported above normal
    EXPECT_EQ(Pause(), 0);
    EXPECT_FALSE(GameDatas::remindUpgradeHero);
    EXPECT_EQ(QuestValue::countStageWin(), 1);
    EXPECT_EQ(QuestValue::countWinContinuousStage(), 5);

    ASSERT_TRUE(Open("BoardVictory"));
    const BoardVictory::Info& info = victory->VictoryInfo;
    // A hard victory is worth 2 stars. The stage already has 3, so the saved count stays and no
    // new star is counted.
    EXPECT_EQ(info.countStar, 2);  // what this victory is worth
    EXPECT_EQ(info.gameLevel, GameLevel::hard);
    // The board gets the experience from before the award together with the gain.
    EXPECT_EQ(info.expCurrent, 0);
    EXPECT_EQ(info.expPlus, 500);
    EXPECT_EQ(info.goldEarned, 75);
    ASSERT_EQ(info.gifts.size(), 1u);
    EXPECT_EQ(info.gifts[0]->count, 20);
}

TEST_F(EndGameTest, ANormalVictoryOnANewStageEarnsItsStarUnlocksTheNextAndIsReported) {
    // The difficulty is the fixture's normal one, worth 1 star, and stage 2 is the furthest one
    // open, so winning it moves the current stage to 3.
    GameSetup::stageSelected = 2;
    GameDatas::SetStageCurrent(2);
    End(true);
    EXPECT_EQ(GameDatas::GetStarStage(2), 1);
    EXPECT_EQ(QuestValue::countEarnNewStar(), 1);
    EXPECT_EQ(GameDatas::StageCurrent(), 3);
    EXPECT_EQ(Events(), Lines{"win_game stage=2"});
}

TEST_F(EndGameTest, ExperienceIsFiveHundredForAVictoryAndAHundredForADefeat) {
    struct Case {
        bool victory;
        GameLevel level;
        int plus;
    };
    for (const Case& c : {Case{true, GameLevel::veryhard, 500}, Case{false, GameLevel::hard, 100},
                          Case{false, GameLevel::normal, 100}}) {
        SCOPED_TRACE(c.plus);
        // What the player's level rule makes of exactly that much experience from scratch.
        GameDatas::SetPlayerLevel(1);
        GameDatas::SetPlayerExp(c.plus);
        const int level = GameDatas::playerLevel();
        const int exp = GameDatas::playerExp();
        // Back to the same start, so that End() has to reach the level and remainder just worked
        // out. The level is set first because adding experience can raise it.
        GameDatas::SetPlayerLevel(1);
        GameDatas::SetPlayerExp(0);
        GameSetup::gameLevel = c.level;
        End(c.victory);
        EXPECT_EQ(GameDatas::playerLevel(), level);
        EXPECT_EQ(GameDatas::playerExp(), exp);
    }
}

TEST_F(EndGameTest, ADefeatBanksTheGoldResetsTheStreakAndReportsTheMinuteOnlyAtNormal) {
    GameSetup::stageSelected = 3;
    End(false);
    // A defeat banks the run's 75 gold but pays no stage reward: 1000 + 75.
    EXPECT_EQ(GameDatas::Gold(), 1075);
    EXPECT_EQ(QuestValue::countWinContinuousStage(), 0);
    EXPECT_EQ(GameDatas::GetStarStage(3), 0);
    EXPECT_TRUE(GameDatas::remindUpgradeHero);
    // Minutes are counted from 1, so a run ended after its first frame falls in minute 1.
    EXPECT_EQ(Events(), Lines{"lose_game_stage_3 minute=1"});
    ASSERT_TRUE(Open("BoardDefeat"));
    EXPECT_EQ(defeat->DefeatInfo.expPlus, 100);
    EXPECT_EQ(defeat->DefeatInfo.goldEarned, 75);
}

TEST_F(EndGameTest, AtHardADefeatIsNotReported) {
    GameSetup::gameLevel = GameLevel::hard;
    End(false);
    EXPECT_EQ(Events(), Lines{});
}

TEST_F(EndGameTest, AHeroTrialGoesBackToTheMenuAndKeepsNothing) {
    GameSetup::gameMode = GameMode::tryHero;
    End(true);
    // Even a victory banks neither gold, experience nor stars here, and the streak stays at 4.
    EXPECT_EQ(GameDatas::Gold(), 1000);
    EXPECT_EQ(GameDatas::playerExp(), 0);
    EXPECT_EQ(GameDatas::GetStarStage(1), 0);
    EXPECT_EQ(QuestValue::countWinContinuousStage(), 4);
    EXPECT_FALSE(Open("BoardVictory"));
    // The change to the menu takes effect on the next frame.
    rt.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "GameMenu");
    EXPECT_EQ(GameSetup::gameMode, GameMode::tryHero);
}

TEST_F(EndGameTest, AnArenaRunBanksItsGoldAndShowsItsEntryWhateverThePost) {
    GameSetup::gameMode = GameMode::arena;
    GameDatas::SetPlayerName("Ann");
    End(false);
    EXPECT_EQ(GameDatas::Gold(), 1075);
    // The run is ended as a defeat, but the arena leaves the stage streak alone.
    EXPECT_EQ(QuestValue::countWinContinuousStage(), 4);
    EXPECT_EQ(Events(), Lines{});
    ASSERT_EQ(summary->entries.size(), 1u);
    EXPECT_EQ(summary->entries[0].goldCollected, 75);
    EXPECT_EQ(summary->entries[0].playerName, "Ann");
    EXPECT_TRUE(Open("BoardSummaryArena"));
}

TEST_F(EndGameTest, OnlyTheFirstEndOfAStageCounts) {
    End(true);
    controller->EndGame(false);
    controller->EndGame(true);
    // The first call pays 75 and the normal reward of 10. The later defeat must not reset the
    // streak, nor the later victory pay again.
    EXPECT_EQ(GameDatas::Gold(), 1000 + 75 + 10);
    EXPECT_EQ(QuestValue::countWinContinuousStage(), 5);
    EXPECT_EQ(QuestValue::countStageWin(), 1);
    EXPECT_EQ(Events(), Lines{"win_game stage=1"});
}

TEST_F(EndGameTest, AnEndDuringASceneChangeIsIgnored) {
    Play();
    GamePlay_Data::SetGold(75);
    // No frame runs after this call, so the change is still pending and the controller still
    // belongs to the play scene when it is told to end.
    LoadingManager::LoadScene("GameMenu");
    controller->EndGame(false);
    EXPECT_FALSE(controller->endGame());
    EXPECT_EQ(GameDatas::Gold(), 1000);
    EXPECT_EQ(QuestValue::countWinContinuousStage(), 4);
    EXPECT_FALSE(Open("BoardDefeat"));
}

}  // namespace
}  // namespace battletest
