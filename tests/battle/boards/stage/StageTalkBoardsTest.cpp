// The talk, level description and in-play settings boards as laid out for play.
#include <string>

#include "battle/boards/BoardCharacterTalking.h"
#include "battle/boards/BoardDescribeLevel.h"
#include "battle/boards/TextRuner.h"
#include "battle/boards/stage/StageBoardsFixture.h"
#include "core/state/GameDatas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace stageboardstest {
namespace {

// Drives the talk, level rules and settings boards through a started stage and checks what they
// show, what they store and that play resumes when they close. Talk() opens the talk board, hands
// it a line and returns the component that types it, whose active flag stays set while letters are
// still to come. The tests read the pause scale alongside the boards: 0 while one is open, 1 once
// it has closed.
class StageTalkBoardsTest : public StageBoardsFixture {
protected:
    TextRuner& Talk(const std::string& line) {
        auto* board = controller->OpenAndReturnBoard("BoardHeroTalking")->GetComponent<BoardCharacterTalking>();
        board->Setup(line);
        return *board->textRuner;
    }
};

TEST_F(StageTalkBoardsTest, ContinueWhileTypingShowsTheWholeLineAndOnlyASecondPressCloses) {
    Play();
    TextRuner& runer = Talk("Monsters everywhere! Drag to move.");
    // Three frames are 0.05 s, about five of the 34 letters at 0.01 s each, so the line is surely
    // unfinished when the press comes.
    rt.Step(3);
    ASSERT_TRUE(runer.activate);
    EXPECT_NE(Shown("BoardHeroTalking/Panel/Line"), "Monsters everywhere! Drag to move.");

    // The first press completes the text and stops the typing, but leaves the board open and play
    // paused.
    ASSERT_TRUE(Click("BoardHeroTalking/Panel"));
    EXPECT_FALSE(runer.activate);
    EXPECT_EQ(Shown("BoardHeroTalking/Panel/Line"), "Monsters everywhere! Drag to move.");
    EXPECT_TRUE(Open("BoardHeroTalking"));
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
    // Two seconds, far longer than the whole line takes, to show that no leftover typing alters
    // the completed text.
    rt.Step(120);
    EXPECT_EQ(Shown("BoardHeroTalking/Panel/Line"), "Monsters everywhere! Drag to move.");

    ASSERT_TRUE(Click("BoardHeroTalking/Panel"));
    EXPECT_FALSE(Open("BoardHeroTalking"));
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
}

TEST_F(StageTalkBoardsTest, ALineTypesAtItsPaceOnTheRealClockWhilePlayIsPaused) {
    // Both lines are 100 letters long, the second being 17 letters and then 83, though it takes
    // more bytes because of its accents.
    const struct {
        std::string line;
        int letters;
    } cases[] = {
        {std::string(100, 'a'), 100},
        // Letters of two bytes never show cut in half.
        {"Déjà vu, héros ! " + std::string(83, 'e'), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 12));
        Play();
        TextRuner& runer = Talk(c.line);
        // With the play clock at 0, letters can appear only if the typing runs on real time.
        ASSERT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
        int frames = 0;
        // The limit of 600 frames ends the loop if typing never finishes; the frame count checked
        // below then fails instead of the test hanging.
        while (runer.activate && frames < 600) {
            rt.Step();
            ++frames;
            const std::string& shown = runer.shown();
            // Whatever is on show must be the exact beginning of the line, at each frame and not
            // just at the end.
            ASSERT_EQ(c.line.compare(0, shown.size(), shown), 0);
            if (shown.size() < c.line.size()) {
                // In UTF-8 a byte of the form 10xxxxxx continues a letter, so the first byte not
                // yet shown must not be one. If only C3 of é (C3 A9) were shown, the next byte A9
                // masked with C0 would give 80 and fail.
                EXPECT_NE(static_cast<unsigned char>(c.line[shown.size()]) & 0xC0, 0x80) << shown;
            }
        }
        // 60 frames a second, 0.01 s a letter: about a second.
        EXPECT_NEAR(frames, 60, 3);
        EXPECT_EQ(runer.shown(), c.line);
    }
}

TEST_F(StageTalkBoardsTest, TheLevelRulesBoardShowsItsTextAndClosesIntoPlay) {
    // Set before Play(), because starting the stage is what opens the rules board; the test does
    // not open it itself.
    GameSetup::gameLevel = GameLevel::hard;
    Play();
    ASSERT_TRUE(Open("BoardDescribeLevel"));
    EXPECT_NE(Shown("BoardDescribeLevel/Panel/Describe").find("Hard"), std::string::npos)
        << Shown("BoardDescribeLevel/Panel/Describe");
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
    ASSERT_TRUE(BoardAnswers::AnswerTop());
    EXPECT_FALSE(Open("BoardDescribeLevel"));
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
}

TEST_F(StageTalkBoardsTest, TheSettingsShowWhatIsStoredAndStoreEachSwitch) {
    // The stored values are mixed on purpose: a board that showed all switches on or all off would
    // fail. They are set before the board opens, as it reads them to place its switches.
    GameDatas::SetUiGamePlayAnchorLeft(true);
    GameDatas::SetIsVibration(false);
    GameDatas::SetIsVoice(true);
    Play();
    controller->OpenAndReturnBoard("BoardInGameSettings");
    rt.Step();
    // Finds the switch by its path at each call; a wrong name yields no object and the call fails
    // there.
    auto toggle = [](const char* name) {
        return engine::ui::Find(std::string("Canvas/Boards/BoardInGameSettings/Panel/") + name)
            ->GetComponent<engine::Toggle>();
    };
    EXPECT_TRUE(toggle("ToggleLeft")->isOn());
    EXPECT_FALSE(toggle("ToggleRight")->isOn());
    EXPECT_FALSE(toggle("ToggleVibration")->isOn());
    EXPECT_TRUE(toggle("ToggleVoice")->isOn());

    // Left and right share one stored flag, so switching right on clears it and must also turn the
    // left switch off.
    ASSERT_TRUE(Click("BoardInGameSettings/Panel/ToggleRight"));
    EXPECT_FALSE(GameDatas::uiGamePlayAnchorLeft());
    EXPECT_FALSE(toggle("ToggleLeft")->isOn());
    ASSERT_TRUE(Click("BoardInGameSettings/Panel/ToggleVibration"));
    EXPECT_TRUE(GameDatas::IsVibration());
    ASSERT_TRUE(Click("BoardInGameSettings/Panel/ToggleVoice"));
    EXPECT_FALSE(GameDatas::IsVoice());
    // Goes back the other way, so both directions of the pair are covered.
    ASSERT_TRUE(Click("BoardInGameSettings/Panel/ToggleLeft"));
    EXPECT_TRUE(GameDatas::uiGamePlayAnchorLeft());

    ASSERT_TRUE(BoardAnswers::AnswerTop());
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
}

}  // namespace
}  // namespace stageboardstest
