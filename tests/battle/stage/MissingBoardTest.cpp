#include "battle/support/PlayFixture.h"

namespace battletest {
namespace {

class MissingBoardTest : public PlayFixture {};

// A scene built without one of its boards must not freeze play with nothing on screen to close;
// a board that is open still holds play.
TEST_F(MissingBoardTest, ABoardTheSceneLacksLeavesPlayAsItWas) {
    Play();
    EXPECT_EQ(controller->OpenAndReturnBoard("BoardNobodyHas"), nullptr);
    EXPECT_EQ(Pause(), 1);

    controller->OpenBoard("BoardReborn");
    controller->OpenBoard("BoardNobodyHas");
    EXPECT_EQ(Pause(), 0);
    controller->CloseBoard("BoardReborn");
    EXPECT_EQ(Pause(), 1);

    controller->EndGame(false);
    controller->OpenBoard("BoardNobodyHas");
    EXPECT_EQ(Pause(), 0);
}

}  // namespace
}  // namespace battletest
