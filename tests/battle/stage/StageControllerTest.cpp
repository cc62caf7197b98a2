/*
 * These tests check how the stage controller holds and releases the pause factor as boards open
 * and close, what it shows and reports when a stage starts, and how the speed buttons change the
 * game speed. Pause and speed are separate factors of TimeGame, static values that outlast a
 * scene, which is why a second Play() in one test resets them first. Difficulty, stage, texts and
 * extra objects are set before Play(), as the scene start reads them.
 */
#include "battle/stage/GamePlayLogger.h"
#include "battle/support/PlayFixture.h"
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"

namespace battletest {
namespace {

using Lines = std::vector<std::string>;

class StageControllerTest : public PlayFixture {};

TEST_F(StageControllerTest, PlayResumesOnlyWhenTheLastInPlayBoardCloses) {
    Play();
    controller->OpenAndReturnBoard("BoardDescribeLevel");
    controller->OpenAndReturnBoard("BoardSelectTalent");
    EXPECT_EQ(Pause(), 0);
    controller->CloseBoard("BoardSelectTalent");
    EXPECT_EQ(Pause(), 0);  // the level rules are back on screen
    EXPECT_TRUE(Open("BoardDescribeLevel"));
    controller->CloseBoard("BoardDescribeLevel");
    EXPECT_EQ(Pause(), 1);

    // A board closed straight through the host holds nothing up, nor does a name no host knows.
    controller->OpenBoard("BoardReborn");
    controller->OpenBoard("BoardNobodyHas");
    // This close goes past the controller. When the next board closes, BoardReborn must no longer
    // count as open, or play would stay paused for good.
    Board_UIs::Instance->CloseBoard("BoardReborn");
    controller->OpenBoard("BoardTalentSpin");
    controller->CloseBoard("BoardTalentSpin");
    EXPECT_EQ(Pause(), 1);
}

TEST_F(StageControllerTest, AfterTheEndClosingABoardKeepsPlayPaused) {
    Play();
    controller->OpenBoard("BoardReborn");
    controller->EndGame(false);
    controller->CloseBoard("BoardReborn");
    EXPECT_EQ(Pause(), 0);
    EXPECT_TRUE(controller->endGame());
}

TEST_F(StageControllerTest, AStageAboveNormalOpensWithItsRulesPausedAndANormalOneIsReported) {
    language::LanguageAssets texts;
    texts.languageDefault = "English";
    // A tab-separated table: the header names the key and language columns, and each later row
    // gives a key and its text.
    texts.textAssets = {{"Test", "Key\tEnglish\ndescribe_normal\tWaves\ndescribe_hard\tFaster\n"}};
    engine::Resources::Add("LanguageAssets", std::move(texts));
    language::LanguageManager::Reload();

    GameSetup::gameLevel = GameLevel::hard;
    GameSetup::stageSelected = 4;
    Play();
    EXPECT_TRUE(Open("BoardDescribeLevel"));
    // A hard stage lists the normal rule as well as its own, one starred line each.
    EXPECT_EQ(describe->describeText, "* Waves\n* Faster");
    EXPECT_EQ(Pause(), 0);
    EXPECT_EQ(Events(), Lines{});

    GameSetup::gameLevel = GameLevel::normal;
    TimeGame::ResetFactors();  // as a scene change does
    Play();
    EXPECT_FALSE(Open("BoardDescribeLevel"));
    EXPECT_EQ(Pause(), 1);
    // The sink is not cleared between the two starts, so a single line also confirms that the hard
    // one added nothing.
    EXPECT_EQ(Events(), Lines{"play_game stage=4"});
    // Empty texts replace the test's own, and the reload makes the manager take them up, so later
    // tests do not see these words.
    engine::Resources::Add("LanguageAssets", language::LanguageAssets{});
    language::LanguageManager::Reload();
}

TEST_F(StageControllerTest, TheSpeedButtonsToggle) {
    Play();
    controller->SpeedUpX3();
    EXPECT_EQ(TimeGame::TimeSpeedGame(), 5);
    controller->SpeedUpX3();
    EXPECT_EQ(TimeGame::TimeSpeedGame(), 1);
    controller->SpeedUpX2();
    EXPECT_EQ(TimeGame::TimeSpeedGame(), 1.5f);
    controller->SpeedUpX3();
    EXPECT_EQ(TimeGame::TimeSpeedGame(), 5);
    // From 5 this button returns to 1 instead of switching to 1.5, whereas SpeedUpX3 at 1.5 goes
    // straight up to 5.
    controller->SpeedUpX2();
    EXPECT_EQ(TimeGame::TimeSpeedGame(), 1);
}

TEST_F(StageControllerTest, PlayIsReportedMinuteByMinuteOfUnpausedTime) {
    extra = [] { engine::GameObject::Create("Logger").AddComponent<GamePlayLogger>(); };
    GameSetup::stageSelected = 2;
    Play();
    rt.Step();
    sink->Clear();
    TimeGame::SetTimeScalePauseGame(0);
    // More than a minute of frames at 60 a second, yet the paused time adds nothing to the
    // logger's count.
    rt.Step(4000);
    EXPECT_EQ(Events(), Lines{});
    TimeGame::SetTimeScalePauseGame(1);
    // 3600 frames make the minute, and one more carries the count past its end into minute 2.
    rt.Step(3601);
    EXPECT_EQ(Events(), (Lines{"play_game_stage_2 minute=2"}));
}

}  // namespace
}  // namespace battletest
