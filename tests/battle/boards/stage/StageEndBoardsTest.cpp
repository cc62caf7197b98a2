// The end-of-stage boards as laid out for play: the experience bar filling on the real clock
// behind paused play, the victory video paying the rewards once more, where "Next" leads, and
// the automatic player's way out of each board.
#include <memory>

#include "battle/boards/BoardDefeat.h"
#include "battle/boards/BoardSummaryArena.h"
#include "battle/boards/BoardVictory.h"
#include "battle/boards/stage/StageBoardsFixture.h"
#include "core/rewards/GemGift.h"
#include "core/rewards/GoldGift.h"
#include "core/rewards/RewardsList.h"
#include "core/state/GameDatas.h"
#include "core/tables/ResourcesData.h"
#include "engine/ui/Image.h"

namespace stageboardstest {
namespace {

class StageEndBoardsTest : public StageBoardsFixture {
protected:
    // Opens the board but leaves it unfilled: the caller sets VictoryInfo first and then calls
    // Setup(). Play() must have run before, because the scene makes the controller.
    BoardVictory& OpenVictory() {
        auto* board = controller->OpenAndReturnBoard("BoardVictory")->GetComponent<BoardVictory>();
        return *board;
    }
};

TEST_F(StageEndBoardsTest, TheExperienceBarFillsWhilePlayIsPausedAndWrapsAtEachLevel) {
    // 200 x level per level: 800 to leave level 3, 1000 to leave level 4.
    const struct {
        const char* board;
        int level, expCurrent, expPlus;
        const char* levelShown;
        float current;
        int max;
    } cases[] = {
        {"BoardDefeat", 3, 500, 1000, "Lv. 4", 700.0f, 1000},
        {"BoardVictory", 3, 500, 1000, "Lv. 4", 700.0f, 1000},
        {"BoardDefeat", 1, 0, 100, "Lv. 1", 100.0f, 400},
        // Exactly full stays on its level, as the stored level rule does.
        {"BoardVictory", 2, 500, 100, "Lv. 2", 600.0f, 600},
    };
    // First row: 500 + 1000 = 1500, less the 800 of level 3, leaves 700 of the 1000 that level 4
    // asks. Third row: 100 stays below the 400 of level 1, so no level is gained.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " from level " + std::to_string(c.level));
        // Loading the scene again rebuilds the boards and replaces controller, so a row starts
        // without the bar of the one before.
        Play();
        GameObject* opened = controller->OpenAndReturnBoard(c.board);
        ASSERT_NE(opened, nullptr);
        // At a scale of 0 game time stands still and a bar driven by it would not move, so the ten
        // seconds below must reach it as real time.
        ASSERT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
        StageExpBar* bar = nullptr;
        if (auto* defeat = opened->GetComponent<BoardDefeat>()) {
            defeat->DefeatInfo = {.gameLevel = GameLevel::hard, .level = c.level, .expCurrent = c.expCurrent,
                                  .expPlus = c.expPlus, .goldEarned = 30};
            defeat->Setup();
            bar = &defeat->exp;
        } else {
            auto* victory = opened->GetComponent<BoardVictory>();
            victory->VictoryInfo.level = c.level;
            victory->VictoryInfo.expCurrent = c.expCurrent;
            victory->VictoryInfo.expPlus = c.expPlus;
            victory->Setup();
            bar = &victory->exp;
        }
        EXPECT_EQ(Shown(std::string(c.board) + "/Panel/Exp/ExpPlus"), "+" + std::to_string(c.expPlus) + " EXP");
        Seconds(10);
        EXPECT_EQ(Shown(std::string(c.board) + "/Panel/Exp/Level"), c.levelShown);
        EXPECT_FLOAT_EQ(bar->current, c.current);
        EXPECT_EQ(bar->max, c.max);
        EXPECT_FLOAT_EQ(bar->expBar->fillAmount(), c.current / static_cast<float>(c.max));
        EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
    }
}

TEST_F(StageEndBoardsTest, TheVictoryVideoGrantsTheRewardsAgainAndListsThemTwice) {
    // Comes before Play(), because the scene adds the confirmation popup when the services already
    // exist, and Play() then waits for the videos to load.
    UseAds();
    Play();
    BoardVictory& board = OpenVictory();
    auto gems = std::make_shared<GemGift>();
    gems->source = NamedTemplate("GiftCell_Gem");
    gems->count = 40;
    auto gold = std::make_shared<GoldGift>();
    gold->source = NamedTemplate("GiftCell_Gold");
    gold->count = 300;
    board.VictoryInfo.gifts = {gems, gold};
    board.Setup();
    ASSERT_EQ(board.rewardsList->pools.size(), 2u);
    EXPECT_TRUE(Active("BoardVictory/Panel/ButtonAds"));
    EXPECT_FALSE(Active("BoardVictory/Panel/ClaimedAds"));

    ASSERT_TRUE(Click("BoardVictory/Panel/ButtonAds"));
    // Gems start at 0, so the first ones show that the video has paid. WatchVideo confirms the
    // offer, waits for this condition and runs two more frames before the board is checked.
    WatchVideo([] { return GameDatas::Gem() > 0; });

    // Setup() lists the gifts without paying them, so the totals hold one payment, 40 and 300,
    // while the list below holds both sets.
    EXPECT_EQ(GameDatas::Gem(), 40);
    EXPECT_EQ(GameDatas::Gold(), 300);
    EXPECT_EQ(board.VictoryInfo.gifts.size(), 4u);
    EXPECT_EQ(board.rewardsList->pools.size(), 4u);
    EXPECT_FALSE(Active("BoardVictory/Panel/ButtonAds"));
    EXPECT_TRUE(Active("BoardVictory/Panel/ClaimedAds"));
}

TEST_F(StageEndBoardsTest, NextGoesOnlyIntoAClaimedZoneOfAStageThatExists) {
    const struct {
        int stage;
        int stages;
        bool claimNextZone;
        const char* scene;
        int stageAfter;
    } cases[] = {
        {2, 10, false, "GamePlay", 3},  // same zone
        {10, 10, false, "GameMenu", 10},  // the last stage
        {5, 10, false, "GameMenu", 5},  // the next zone's reward not claimed
        {5, 10, true, "GamePlay", 6},
    };
    // Next can change stageSelected, so it is set anew for each row. The unclaimed row for stage 5
    // must stand before the claimed one, because nothing in the loop takes a claim back.
    for (const auto& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        UseStages(c.stages);
        // The zone is looked up from the stage after the current one: 5 is the last stage of its
        // zone, so the claim that matters is the one for the zone of stage 6.
        if (c.claimNextZone) GameDatas::ClaimZone(GameDatas::GetZoneOfStage(c.stage + 1));
        GameSetup::stageSelected = c.stage;
        Play();
        OpenVictory().Setup();
        ASSERT_TRUE(Click("BoardVictory/Panel/ButtonNext"));
        rt.Step(2);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(GameSetup::stageSelected, c.stageAfter);
    }
}

TEST_F(StageEndBoardsTest, TheAutomaticPlayerWaitsForTheBarThenGoesToTheMenu) {
    for (const char* name : {"BoardVictory", "BoardDefeat"}) {
        SCOPED_TRACE(name);
        Play();
        GameDatas::SetPlayerLevel(3);
        GameDatas::SetPlayerExp(700);
        controller->EndGame(std::string(name) == "BoardVictory");
        ASSERT_TRUE(Open(name));
        // AnswerTop() acts when it returns true, so the loop below stops at the first success and
        // does not ask again. At this point the bar is still filling and the answer is no.
        EXPECT_FALSE(BoardAnswers::AnswerTop());
        int frames = 0;
        while (!BoardAnswers::AnswerTop() && frames < 600) {
            rt.Step();
            ++frames;
        }
        EXPECT_GT(frames, 1);
        rt.Step(2);
        EXPECT_EQ(Scene(), "GameMenu");
    }
}

TEST_F(StageEndBoardsTest, TheArenaSummaryShowsTheRunAndLeadsToTheMenu) {
    Play();
    Arena_RankData_Room_PlayerData entry;
    entry.time = engine::TimeSpan::FromSeconds(65);
    entry.countKilled = 42;
    entry.goldCollected = 300;
    controller->OpenAndReturnBoard("BoardSummaryArena")->GetComponent<BoardSummaryArena>()->Setup(entry);
    // rfind with position 0 is a starts-with test; how the 65 seconds are written out is left
    // open.
    EXPECT_EQ(Shown("BoardSummaryArena/Panel/Time").rfind("Time: ", 0), 0u) << Shown("BoardSummaryArena/Panel/Time");
    EXPECT_EQ(Shown("BoardSummaryArena/Panel/Kills"), "Enemies killed: 42");
    EXPECT_EQ(Shown("BoardSummaryArena/Panel/Gold"), "Gold: 300");
    // This board is answered at the first request, with no wait for a bar as on the victory and
    // defeat boards.
    ASSERT_TRUE(BoardAnswers::AnswerTop());
    rt.Step(2);
    EXPECT_EQ(Scene(), "GameMenu");
}

}  // namespace
}  // namespace stageboardstest
