/*
 * Plays the shop's scrolling and its chest popups frame by frame and checks what shows at each
 * moment. A frame lasts 1/60 of a second, so the step counts are the delays under test: 6 frames
 * are a tenth of a second and 30 are half of one. Each test opens the menu first, then the shop or
 * a popup, and a popup gets its contents through Setup after it is open. Where a chest's opening
 * has to end first, the test waits for the continue button and counts from that frame.
 */
#include "../support/MenuFixture.h"

#include "core/rewards/RewardsList.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/ui/GameNotice.h"
#include "core/ui/Popup_UIs.h"
#include "engine/ui/ScrollRect.h"
#include "menu/shop/BoardShop.h"
#include "menu/shop/PopupChestEquipment.h"
#include "menu/shop/PopupChestReward.h"

namespace menutest {
namespace {

class ShopTest : public MenuFixture {
protected:
    engine::ScrollRect& Scroll() {
        return *engine::ui::Find("Canvas/Boards/BoardShop/Scroll")->GetComponent<engine::ScrollRect>();
    }
    // The position runs from 1 at the top to 0 at the bottom: chests at 1, gems at 0.35, gold at
    // 0.
    float Position() { return Scroll().verticalNormalizedPosition(); }
    // Only active children count, so cells that exist but are hidden are left out.
    int Cells(const std::string& path) {
        int shown = 0;
        for (engine::Transform* c : engine::ui::Find(path)->transform().children()) {
            shown += c->gameObject().activeSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(ShopTest, GotoGoldWaitsHalfASecondThenEasesToTheGoldSection) {
    OpenMenu();
    GameNotice::OpenGemShop();
    // Four seconds are enough for both the wait and the glide to finish.
    rt.Step(240);
    ASSERT_NEAR(Position(), 0.35f, 1e-4f);

    // Already there: a second glide to the gems moves nothing.
    GameNotice::OpenGemShop();
    // These 90 frames outlast the half-second wait by a full second, so a glide that started late
    // would be caught as well.
    for (int frame = 0; frame < 90; ++frame) {
        rt.Step(1);
        ASSERT_NEAR(Position(), 0.35f, 1e-4f) << frame;
    }

    GameNotice::OpenGoldShop();
    EXPECT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardShop"});
    // Half a second of frames at 1/60 s, less the frame the glide starts in.
    for (int frame = 0; frame < 29; ++frame) {
        rt.Step(1);
        ASSERT_NEAR(Position(), 0.35f, 1e-4f) << frame;
    }
    float previous = Position();
    // With the 29 still frames this makes 31, just past the half second, so the list must have
    // begun to move.
    rt.Step(2);
    EXPECT_LT(Position(), previous);
    for (int frame = 0; frame < 30; ++frame) {
        previous = Position();
        rt.Step(1);
        // Equal positions are allowed because an eased glide can slow to nothing, but a step back
        // up is not.
        EXPECT_LE(Position(), previous) << frame;
    }
    rt.Step(240);
    EXPECT_NEAR(Position(), 0.0f, 1e-4f);

    // The chests sit at the top.
    BoardShop& shop = *engine::ui::Find("Canvas/Boards/BoardShop")->GetComponent<BoardShop>();
    shop.GotoChest();
    rt.Step(300);
    EXPECT_NEAR(Position(), 1.0f, 1e-4f);
}

TEST_F(ShopTest, TheEquipmentChestRevealsSixPiecesATenthOfASecondApart) {
    OpenMenu();
    // The pieces hold pointers to this local table, so it has to live until the last reveal.
    EquipmentDatabase gun;
    gun.equipmentID = EquipmentID::gun;
    std::vector<PopupChestEquipment::Piece> pieces;
    // The ranks run 1, 2, 3, 1, 2, 3.
    for (int i = 0; i < 6; ++i) pieces.emplace_back(&gun, EquipmentProperty{.rank = 1 + i % 3, .level = 1, .slotEquipped = -1});
    auto* chest = Popup_UIs::OpenPopup<PopupChestEquipment>("PopupChestEquipment");
    ASSERT_NE(chest, nullptr);
    // The flag picks the chest's look: true shows ChestVip, false ChestNormal.
    chest->Setup(pieces, true);
    const std::string popup = "PopupCanvas/Popups/PopupChestEquipment/Panel/";
    EXPECT_TRUE(Shown(popup + "ChestVip"));
    EXPECT_FALSE(Shown(popup + "ChestNormal"));
    EXPECT_FALSE(Shown(popup + "ButtonContinue"));

    // The opening lasts a second; the first piece comes with its end.
    ASSERT_TRUE(rt.StepUntil([&] { return Shown(popup + "ButtonContinue"); }, 120));
    // The wait stops on the first frame the button shows, so exactly one piece is out and the
    // six-frame beat is counted from here.
    EXPECT_EQ(Cells(popup + "Pieces"), 1);
    for (int expected = 2; expected <= 6; ++expected) {
        rt.Step(6);
        EXPECT_EQ(Cells(popup + "Pieces"), expected);
    }
    // Another second would have room for ten more pieces, so the reveal must have stopped at six.
    rt.Step(60);
    EXPECT_EQ(Cells(popup + "Pieces"), 6);

    // A second chest starts from an empty list.
    chest->Setup({pieces.front()}, false);
    rt.Step(1);
    EXPECT_EQ(Cells(popup + "Pieces"), 0);
    EXPECT_TRUE(Shown(popup + "ChestNormal"));
    ASSERT_TRUE(rt.StepUntil([&] { return Shown(popup + "ButtonContinue"); }, 120));
    // At the earlier pace 30 frames would reveal five more pieces, so a leftover of the first
    // chest's list would show.
    rt.Step(30);
    EXPECT_EQ(Cells(popup + "Pieces"), 1);
}

TEST_F(ShopTest, TheGiftChestShowsItsGiftsOnceOpen) {
    OpenMenu();
    auto* chest = Popup_UIs::OpenPopup<PopupChestReward>("PopupChestReward");
    ASSERT_NE(chest, nullptr);
    GiftList gifts;
    for (int i = 0; i < 3; ++i) gifts.push_back(gem.Clone());
    // The list is moved into the popup and not read again here, which is why the expected 3 is
    // written out below.
    chest->Setup(std::move(gifts));
    auto& row = *engine::ui::Find("PopupCanvas/Popups/PopupChestReward/Panel/Rewards")->GetComponent<RewardsList>();
    EXPECT_TRUE(row.pools.empty());
    // Half a second in, the chest is still opening and no gift may show yet.
    rt.Step(30);
    EXPECT_TRUE(row.pools.empty());
    ASSERT_TRUE(rt.StepUntil([&] { return Shown("PopupCanvas/Popups/PopupChestReward/Panel/ButtonContinue"); }, 120));
    EXPECT_EQ(row.pools.size(), 3u);
    // Showing grants nothing: its callers have granted the gifts already.
    EXPECT_EQ(GameDatas::Gem(), 0);
    Tap("PopupCanvas/Popups/PopupChestReward/Panel/ButtonContinue");
    EXPECT_FALSE(Shown("PopupCanvas/Popups/PopupChestReward"));
}

}  // namespace
}  // namespace menutest
