/*
 * Drives the board host and the popup host and checks what is open, what is visible and which
 * hooks ran. Boards form a stack of which only the top is shown, while popups are independent of
 * each other. The board sequences run as a table of cases on one scene, with the state cleared
 * between them. The popup tests click buttons by their scene paths, so the button wiring is
 * covered too.
 */
#include "BoardFixture.h"

#include "engine/log/Log.h"
#include "engine/ui/UiDriver.h"

namespace coretest {
namespace {

// The stack lists the open boards from bottom to top after the steps; the four counts are the
// OnBegin and OnClose calls of each board.
struct BoardCase {
    const char* what;
    std::vector<std::string> steps;  // "+A" opens BoardA, "-B" closes BoardB, "-" closes all
    std::vector<std::string> stack;
    int beginsA, closesA, beginsB, closesB;
};

void Apply(const std::string& step) {
    Board_UIs& host = *Board_UIs::Instance;
    if (step == "-") return host.CloseBoard();
    // The sign picks the action and the rest names the board: "+A" opens "BoardA".
    const std::string name = "Board" + step.substr(1);
    if (step[0] == '+') host.OpenBoard(name);
    else host.CloseBoard(name);
}

TEST_F(BoardFixture, OpenAndCloseSequences) {
    // In the first case, opening B covers A and closes it once; closing B then uncovers A, which
    // begins a second time, hence 2, 1, 1, 1. Re-opening the top B begins B again and also closes
    // the covered A again, giving 1, 2, 2, 0. In the close-all case OnClose runs on B alone, as A
    // had its call when it was covered.
    const std::vector<BoardCase> cases = {
        {"open A, open B, close B", {"+A", "+B", "-B"}, {"BoardA"}, 2, 1, 1, 1},
        {"open A, open B, close all", {"+A", "+B", "-"}, {}, 1, 1, 1, 1},
        {"open A, open B, open A", {"+A", "+B", "+A"}, {"BoardB", "BoardA"}, 2, 1, 1, 1},
        {"re-open the top", {"+A", "+B", "+B"}, {"BoardA", "BoardB"}, 1, 2, 2, 0},
        {"open A twice", {"+A", "+A"}, {"BoardA"}, 2, 0, 0, 0},
        {"close a covered board", {"+A", "+B", "-A"}, {"BoardB"}, 1, 2, 2, 0},
        {"close what is not open", {"+A", "-B"}, {"BoardA"}, 1, 0, 0, 0},
        {"close all of nothing", {"-"}, {}, 0, 0, 0, 0},
    };
    for (const BoardCase& c : cases) {
        // Closing what the last case left open raises the counters, so they are set to zero only
        // afterwards.
        Board_UIs::Instance->CloseBoard();
        for (const char* name : {"BoardA", "BoardB"}) {
            BoardOf(name).begins = 0;
            BoardOf(name).closes = 0;
        }
        for (const std::string& step : c.steps) Apply(step);

        std::vector<std::string> stack;
        for (GameObject* b : Board_UIs::Instance->boardsActive()) stack.push_back(b->name);
        EXPECT_EQ(stack, c.stack) << c.what;
        EXPECT_EQ(BoardOf("BoardA").begins, c.beginsA) << c.what;
        EXPECT_EQ(BoardOf("BoardA").closes, c.closesA) << c.what;
        EXPECT_EQ(BoardOf("BoardB").begins, c.beginsB) << c.what;
        EXPECT_EQ(BoardOf("BoardB").closes, c.closesB) << c.what;
        // Only the top is shown.
        std::vector<std::string> shown;
        for (const char* name : {"BoardA", "BoardB"}) {
            if (Board_UIs::Instance->GetBoard(name)->activeSelf()) shown.push_back(name);
        }
        EXPECT_EQ(shown, c.stack.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.stack.back()})
            << c.what;
    }
}

TEST_F(BoardFixture, LookupsAndUnknownNames) {
    Board_UIs& host = *Board_UIs::Instance;
    EXPECT_EQ(host.GetBoard("Decoration"), nullptr);  // a child without board hooks
    EXPECT_FALSE(host.IsBoardOpening());
    host.OpenBoard("BoardA");
    EXPECT_TRUE(host.IsBoardOpening());
    EXPECT_TRUE(host.IsBoardOpening("BoardA"));
    EXPECT_FALSE(host.IsBoardOpening("BoardB"));
    EXPECT_FALSE(host.IsBoardOpening("BoardMissing"));
    EXPECT_TRUE(host.IsBoardOpening(*host.GetBoard("BoardA")));
    EXPECT_EQ(ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardA"});

    LogCapture log;
    EXPECT_EQ(host.OpenAndReturnBoard("BoardMissing"), nullptr);
    EXPECT_TRUE(log.Contains("BoardMissing is not exits."));
    // An unknown name is logged and leaves the stack as it was, with BoardA still open.
    EXPECT_EQ(host.boardsActive().size(), 1u);
}

TEST_F(BoardFixture, EveryPopupPartIsSetUpOnceDepthFirst) {
    // Inner is included though it is inactive, and the Parts popup itself was never opened. The
    // later steps must not run a set-up twice.
    EXPECT_EQ(InitJournal(), (std::vector<std::string>{"Parts", "First", "Inner", "Second"}));
    rt.Step(3);
    EXPECT_EQ(InitJournal().size(), 4u);
}

TEST_F(BoardFixture, PopupsOpenByNameAndStayIndependent) {
    EXPECT_FALSE(Popup_UIs::IsPopupOpening());
    EXPECT_EQ(Popup_UIs::OpenPopup<PopupNotice>("NoPopup"), nullptr);
    EXPECT_FALSE(Popup_UIs::IsPopupOpening());
    ASSERT_NE(Popup_UIs::OpenPopup<PopupNotice>("NoticePopup"), nullptr);
    ASSERT_NE(Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup"), nullptr);
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("NoticePopup"));
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("ConfirmPopup"));
    EXPECT_FALSE(Popup_UIs::IsPopupOpening("Description"));

    ASSERT_TRUE(ui::Click("Canvas/Popups/NoticePopup/ButtonClose").clicked());
    // Unlike with boards, closing one popup leaves the other as it was.
    EXPECT_FALSE(Popup_UIs::IsPopupOpening("NoticePopup"));
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("ConfirmPopup"));
}

TEST_F(BoardFixture, AConfirmationRunsTheActionOfItsButtonAndHides) {
    std::vector<std::string> ran;
    auto* confirm = Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup");
    confirm->Show("Sure?", [&ran] { ran.push_back("first ok"); }, [&ran] { ran.push_back("first cancel"); });
    confirm->Show("Really?", [&ran] { ran.push_back("ok"); }, nullptr);  // replaces both actions
    EXPECT_EQ(ui::TextOf("Canvas/Popups/ConfirmPopup").visible, "Really?");
    ASSERT_TRUE(ui::Click("Canvas/Popups/ConfirmPopup/ButtonOk").clicked());
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_FALSE(Popup_UIs::IsPopupOpening("ConfirmPopup"));

    // A null action means the button just hides the popup.
    confirm->Show("No actions", nullptr, nullptr);
    ASSERT_TRUE(ui::Click("Canvas/Popups/ConfirmPopup/ButtonOk").clicked());
    confirm->Show("No actions", nullptr, nullptr);
    ASSERT_TRUE(ui::Click("Canvas/Popups/ConfirmPopup/ButtonCancel").clicked());
    EXPECT_FALSE(Popup_UIs::IsPopupOpening("ConfirmPopup"));
    EXPECT_EQ(ran.size(), 1u);

    // An OK that asks the next question leaves that question on show, with its own actions.
    confirm->Show("Step 1", [confirm, &ran] { confirm->Show("Step 2", [&ran] { ran.push_back("step 2"); }, nullptr); },
                  nullptr);
    // The click hides Step 1 and its action shows Step 2. A hide placed after the action would
    // close the new question as well.
    ASSERT_TRUE(ui::Click("Canvas/Popups/ConfirmPopup/ButtonOk").clicked());
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("ConfirmPopup"));
    EXPECT_EQ(ui::TextOf("Canvas/Popups/ConfirmPopup").visible, "Step 2");
    ASSERT_TRUE(ui::Click("Canvas/Popups/ConfirmPopup/ButtonOk").clicked());
    EXPECT_EQ(ran.back(), "step 2");
}

TEST_F(BoardFixture, TheBusyOverlayIsOneSwitch) {
    GameObject* busy = GameLayout::Instance->process.Get();
    GameLayout::ShowProcess(true);
    // Shown twice and hidden once: calls are not counted, so a single false ends it.
    GameLayout::ShowProcess(true);
    EXPECT_TRUE(busy->activeSelf());
    GameLayout::ShowProcess(false);
    EXPECT_FALSE(busy->activeSelf());
}

}  // namespace
}  // namespace coretest
