/*
 * Checks the two boards that list talents: the pause summary, which reads the run's held talents
 * whenever it opens, and the detail board, which is handed a list and reveals it one cell at a
 * time. The summary tests change the run or the game mode between openings and compare title,
 * buttons and cells. The detail test counts frames while play is paused, so its timing rests on
 * real time.
 */
#include "battle/autoplay/BoardAnswers.h"
#include "battle/boards/TalentStar.h"
#include "battle/boards/TalentSummaryElement.h"
#include "battle/boards/talent/TalentBoardsFixture.h"
#include "core/state/GameDatas.h"
#include "engine/text/Format.h"
#include "engine/ui/UiDriver.h"

namespace talenttest {
namespace {

constexpr const char* kSummary = "Canvas/Boards/BoardSummaryTalent/";

class TalentSummaryTest : public TalentBoardsFixture {
protected:
    // No setup call follows, unlike the talent offer: opening the summary is enough to fill it.
    BoardSummaryTalent& OpenSummary() {
        return *controller->OpenAndReturnBoard("BoardSummaryTalent")->GetComponent<BoardSummaryTalent>();
    }
};

TEST_F(TalentSummaryTest, QuitIsOfferedToEveryoneButAFirstStagePlayerInANormalStage) {
    struct Case {
        GameMode mode;
        int stageCurrent;
        bool quit;
    };
    // Quit is missing only when both conditions meet, a normal stage and a player still at stage
    // 1; changing either one brings it back.
    const std::vector<Case> cases = {{GameMode::normal, 1, false},
                                     {GameMode::normal, 2, true},
                                     {GameMode::arena, 1, true},
                                     {GameMode::tryHero, 1, true}};
    Play({{TalentID::magnetic}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToName(c.mode) << " at stage " << c.stageCurrent);
        GameSetup::gameMode = c.mode;
        // This is the player's progress, not the stage being played. The selected stage stays 1,
        // so the title below says 1 even when the progress is 2.
        GameDatas::SetStageCurrent(c.stageCurrent);
        OpenSummary();
        EXPECT_EQ(engine::ui::Find(std::string(kSummary) + "ButtonQuit")->activeSelf(), c.quit);
        // Only a normal stage is named with its number and level; other modes show the plain pause
        // title.
        const std::string title = c.mode == GameMode::normal
                                      ? engine::Format("{0} 1 (<color=#F6FF2F>{1}</color>)",
                                                       language::LanguageManager::GetText("stage"),
                                                       language::LanguageManager::GetText("normal"))
                                      : language::LanguageManager::GetText("pause");
        EXPECT_EQ(engine::ui::TextOf(std::string(kSummary) + "Title").raw, title);
        // Closes the board, so the next case opens it under its own mode and progress.
        EXPECT_TRUE(BoardAnswers::AnswerTop());
        EXPECT_FALSE(Open("BoardSummaryTalent"));
    }
}

TEST_F(TalentSummaryTest, ThePauseBoardListsTheHeldTalentsAfreshEachTimeItOpens) {
    Play({{TalentID::magnetic}, {TalentID::axe}, {TalentID::sawBlade}});
    // The same board object is reused on reopening, so this reference stays good for the later
    // checks.
    BoardSummaryTalent& summary = OpenSummary();
    EXPECT_TRUE(summary.items.objs.empty()) << "a run without talents shows only the title";
    summary.Close();

    run->talentIDs = {{TalentID::magnetic, 2}, {TalentID::axe, 6}};
    OpenSummary();
    ASSERT_EQ(summary.items.objs.size(), 2u);
    std::vector<int> levels;
    // The held talents are kept in a map ordered by talent ID, so the cells follow that order and
    // not the order of picking.
    for (const auto& cell : summary.items.objs) levels.push_back(cell->GetComponent<TalentSummaryElement>()->level);
    EXPECT_EQ(levels, (std::vector<int>{2, 6}));
    // A full row: all six stars over the red frame.
    const TalentStar& top = *summary.items.objs[1]->GetComponent<TalentSummaryElement>()->star;
    EXPECT_TRUE(top.starRedObj->activeSelf());
    // The index counts from 0, so 5 is the sixth star, lit only at the top level.
    EXPECT_TRUE(top.stars[5]->activeSelf());
    summary.Close();

    run->talentIDs = {{TalentID::sawBlade, 1}};
    OpenSummary();
    // Three cells here would mean that those of the last opening were kept and the new one added.
    EXPECT_EQ(summary.items.objs.size(), 1u);
}

TEST_F(TalentSummaryTest, TheDetailRevealsOneTalentEveryThreeTenthsOfARealSecondWhilePlayIsPaused) {
    Play({{TalentID::magnetic}, {TalentID::axe}, {TalentID::sawBlade}, {TalentID::oilBottle}, {TalentID::lightning}});
    const std::vector<std::pair<TalentID, int>> granted = {{TalentID::magnetic, 1}, {TalentID::axe, 3},
                                                           {TalentID::sawBlade, 2}, {TalentID::oilBottle, 6},
                                                           {TalentID::lightning, 4}};
    auto& detail = *controller->OpenAndReturnBoard("BoardTalentDetail")->GetComponent<BoardTalentDetail>();
    // Play must be paused before the reveal starts, otherwise the test could not tell real time
    // from play time.
    ASSERT_EQ(Pause(), 0.0f);
    detail.Setup(granted);
    // The first cell is there as soon as Setup() returns, so it counts as shown at frame 0.
    std::vector<int> shownAt = {0};
    ASSERT_EQ(detail.items.objs.size(), 1u);
    // Four more reveals at 0.3 s take about 72 frames; the limit of 200 stops the loop if they
    // fail to come.
    for (int frame = 1; frame <= 200 && shownAt.size() < granted.size(); ++frame) {
        rt.Step();
        // Notes one frame per step at most. Two cells arriving together would leave a gap of a
        // single frame, which the check below rejects.
        if (detail.items.objs.size() > shownAt.size()) shownAt.push_back(frame);
    }
    ASSERT_EQ(shownAt.size(), granted.size());
    const double frameStep = 1.0 / 60.0;
    for (std::size_t i = 1; i < shownAt.size(); ++i) {
        // Time moves in whole frames, so one frame either way is allowed: 0.3 s is 18 frames, and
        // gaps of 17 to 19 pass.
        EXPECT_NEAR((shownAt[i] - shownAt[i - 1]) * frameStep, 0.3, frameStep + 1e-9) << "reveal " << i;
    }
    // The cells must keep the order of the list given, each describing its talent at the level
    // granted.
    for (std::size_t i = 0; i < granted.size(); ++i) {
        EXPECT_EQ(CellDescribe(detail.items.objs[i]), Describe(granted[i].first, granted[i].second));
    }
    EXPECT_EQ(Pause(), 0.0f);
}

}  // namespace
}  // namespace talenttest
