/*
 * Drives the notice, purchase and bubble code on a running board and reads the outcome from the
 * popup texts, the fake shop's recorded moves and the saved balances. Shortages are raised both
 * directly and through a purchase that costs too much, and clicks on the popup buttons carry
 * control on to the shop or the caller's callback. Balances and popups are shared state, so the
 * steps inside a test build on the ones before. The last test runs without the board fixture,
 * where the same calls have to end in log lines.
 */
#include "BoardFixture.h"

#include <any>

#include "core/helpers/TextIcon.h"
#include "core/state/GameDatas.h"
#include "core/ui/GameNotice.h"
#include "core/ui/GamePurchaser.h"
#include "engine/log/Log.h"
#include "engine/ui/UiDriver.h"
#include "menu/quests/QuestValue.h"

namespace coretest {
namespace {

std::string ConfirmText() { return ui::TextOf("Canvas/Popups/ConfirmPopup").raw; }
std::string NoticeText() { return ui::TextOf("Canvas/Popups/NoticePopup").raw; }

TEST_F(BoardFixture, ShortageNoticesOpenTheShopAtTheirCurrency) {
    // FakeShop records the currency of each move it is asked for, so the checks below compare the
    // whole history and not just the latest move.
    auto& shop = *Board_UIs::Instance->GetBoard("BoardShop")->GetComponent<FakeShop>();

    GameNotice::PushNoticeNotEnoughGem();
    EXPECT_EQ(ConfirmText(), "Need " + std::string(TextIcon::gem));
    ASSERT_TRUE(ui::Click("Canvas/Popups/ConfirmPopup/ButtonOk").clicked());
    EXPECT_TRUE(Board_UIs::Instance->IsBoardOpening("BoardShop"));
    EXPECT_EQ(shop.moves, std::vector<std::string>{"gem"});

    GameNotice::PushNoticeNotEnoughGold();
    EXPECT_EQ(ConfirmText(), "Need " + std::string(TextIcon::gold));
    ASSERT_TRUE(ui::Click("Canvas/Popups/ConfirmPopup/ButtonCancel").clicked());  // no cancel action
    EXPECT_EQ(shop.moves.size(), 1u);
    GameNotice::PushNoticeNotEnoughGold();
    ASSERT_TRUE(ui::Click("Canvas/Popups/ConfirmPopup/ButtonOk").clicked());
    EXPECT_EQ(shop.moves, (std::vector<std::string>{"gem", "gold"}));

    GameNotice::PushNoticeNotEnoughAncientCoin();
    EXPECT_EQ(NoticeText(), "Need " + std::string(TextIcon::ancientCoin));
    GameNotice::PushNoticeCommingSoon();
    EXPECT_EQ(NoticeText(), "Soon");

    int watched = 0;
    GameNotice::PushConfirmWatchAds([&watched] { ++watched; });
    EXPECT_EQ(ConfirmText(), "Watch?");
    ASSERT_TRUE(ui::Click("Canvas/Popups/ConfirmPopup/ButtonOk").clicked());
    EXPECT_EQ(watched, 1);
}

TEST_F(BoardFixture, PayingTheWholeBalanceLeavesZeroAndAShortageNeverCallsBack) {
    GameDatas::SetGem(50);
    GameDatas::SetGold(30);
    // Taken as a baseline, so the check looks only at the 50 added by this purchase.
    const int usedBefore = QuestValue::countUseCrystal();
    std::vector<int> gemEvents;
    EventDispatcher::AddEvent(EventID::GemChanged, [&gemEvents](const std::any& a) {
        // The pointer form of any_cast gives null for another payload type instead of throwing, so
        // such an event is simply not recorded.
        if (const int* v = std::any_cast<int>(&a)) gemEvents.push_back(*v);
    });
    int paid = 0;
    GamePurchaser::UseGem(50, [&paid] { ++paid; });
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(gemEvents, std::vector<int>{0});
    EXPECT_EQ(QuestValue::countUseCrystal(), usedBefore + 50);
    EXPECT_FALSE(Popup_UIs::IsPopupOpening());

    // One more than the balance of 30: nothing is deducted, the callback stays silent and the
    // shortage popup opens instead.
    GamePurchaser::UseGold(31, [&paid] { ++paid; });
    EXPECT_EQ(GameDatas::Gold(), 30);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("ConfirmPopup"));
    EXPECT_EQ(ConfirmText(), "Need " + std::string(TextIcon::gold));

    GamePurchaser::UseAncientCoin(1, [&paid] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("NoticePopup"));

    GamePurchaser::UseGold(30);  // no callback is fine
    EXPECT_EQ(GameDatas::Gold(), 0);
}

TEST_F(BoardFixture, TheBubbleStaysInwardAndIgnoresTouchesDuringItsDelay) {
    // Pairs of requested x and shown x. Up to 3 on either side the bubble stays where it was
    // asked; beyond that it moves 3 towards the middle, so 4 becomes 1 and -3.5 becomes -0.5.
    const std::vector<std::pair<float, float>> offsets = {{4, 1}, {-3.5f, -0.5f}, {2, 2}, {3, 3}, {-3, -3}};
    for (auto [x, shown] : offsets) {
        auto* bubble = Popup_UIs::OpenPopup<Description>("Description");
        bubble->Setup(Vector3(x, 2, 0), "Info");
        EXPECT_EQ(bubble->board->position(), Vector3(shown, 2, 0)) << x;
    }
    EXPECT_EQ(ui::TextOf("Canvas/Popups/Description").raw, "Info");
    GameObject* hint = ui::Find("Canvas/Popups/Description/Bubble/Hint");
    EXPECT_FALSE(hint->activeSelf());

    // The delay is real time: a paused game still lets the bubble close.
    rt.clock().SetTimeScale(0.0f);
    rt.input().InjectTouchDown(0, {100, 100});
    rt.Step();
    rt.input().InjectTouchUp(0, {100, 100});
    rt.Step(40);  // about 0.7 s
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("Description"));
    // 71 frames have now passed since the touch, about 1.2 s. The hint appears once the delay is
    // over, and from then on a touch closes the bubble.
    rt.Step(30);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("Description"));
    rt.input().InjectTouchDown(0, {100, 100});
    rt.Step();
    EXPECT_FALSE(Popup_UIs::IsPopupOpening("Description"));
}

class NoHostsTest : public ::testing::Test {
protected:
    Runtime rt;
};

TEST_F(NoHostsTest, NoticesInASceneWithoutPopupsAreLoggedAndDoNothing) {
    auto prefs = platform::Preferences::InMemory();
    SavePrefs::SetStore(prefs.get());
    LogCapture log;
    GameNotice::PushNotice("Hello");
    GameNotice::PushConfirm("Sure?", [] { FAIL() << "never asked"; }, nullptr);
    GameNotice::PushNoticeNotEnoughGem();
    GameNotice::OpenGoldShop();
    GameLayout::ShowProcess(true);
    int paid = 0;
    GamePurchaser::UseGold(10, [&paid] { ++paid; });
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(log.Contains("NoticePopup"));
    EXPECT_TRUE(log.Contains("ConfirmPopup"));
    EXPECT_EQ(Popup_UIs::OpenPopup<PopupNotice>("NoticePopup"), nullptr);
    EXPECT_FALSE(Popup_UIs::IsPopupOpening());
    // The store was handed over as a raw pointer, so it is detached before prefs goes out of
    // scope.
    SavePrefs::SetStore(nullptr);
}

}  // namespace
}  // namespace coretest
