/*
 * Stores pieces of equipment, opens the equipment page, then taps cells, slots and board buttons
 * and compares the stored piece with what the list, the slots and the board show. A piece is known
 * by its kind and id, and the pair also names its cell, as in gun_1000001. Its stored slot is -1
 * while it is not worn and 0 to 5 while it is. Pieces are stored before the page opens, except
 * where a test checks that an open page takes in a new one.
 */
#include "EquipmentFixture.h"

#include "core/rewards/EquipmentGift.h"
#include "menu/equipment/EquipmentSlotItem.h"

namespace menutest {
namespace {

// Built at program start from a constexpr path, which is ready before any such initialiser runs,
// so the order between source files does not matter.
const std::string kList = std::string(kEquipmentPage) + "/EquipmentList/Content";

using EquipmentPageTest = EquipmentFixture;

// The cap is 5 times the rank, and the price is 25 times the level being bought: from level 4 to 5
// it is 125, from 9 to 10 it is 250. At the cap the button is hidden but its label still holds the
// next price, 150 at level 5.
TEST_F(EquipmentPageTest, LevelsCapAtFivePerRankAndCostTwentyFiveGemsALevel) {
    struct Case {
        int rank, level;
        bool max;
        const char* price;
    };
    // The rank 1, level 1 case must stay last, because the steps after the loop go on with its
    // piece and its open board.
    for (const Case& c : {Case{1, 5, true, "150"}, Case{1, 4, false, "125"}, Case{2, 10, true, "275"},
                          Case{2, 9, false, "250"}, Case{1, 1, false, "50"}}) {
        // Clears the store, so the piece of the case before does not carry over.
        SavePrefs::DeleteAll();
        Own(EquipmentID::gun, "1000001", c.rank, c.level);
        OpenEquipment();
        OpenPiece(EquipmentID::gun, "1000001");
        const std::string what = "rank " + std::to_string(c.rank) + " level " + std::to_string(c.level);
        EXPECT_EQ(Shown(std::string(kPieceBoard) + "/ButtonUpgrade"), !c.max) << what;
        EXPECT_EQ(Shown(std::string(kPieceBoard) + "/Max"), c.max) << what;
        EXPECT_EQ(Text(std::string(kPieceBoard) + "/ButtonUpgrade/Price"), std::string(" ") + c.price) << what;
    }
    // Level 1 to 2 for 50 gems; the board follows the piece.
    GameDatas::SetGem(60);
    Tap(std::string(kPieceBoard) + "/ButtonUpgrade");
    // 60 gems less the price of 50.
    EXPECT_EQ(GameDatas::Gem(), 10);
    EXPECT_EQ(Kind(EquipmentID::gun).GetEquipmentProperty("1000001").level, 2);
    EXPECT_EQ(Text(std::string(kPieceBoard) + "/Piece/Level"), "Lv. 2");
    EXPECT_EQ(Text(kList + "/" + Cell(EquipmentID::gun, "1000001") + "/Level"), "Lv. 2");
    // Too few gems for the next: the prompt, and nothing changes.
    Tap(std::string(kPieceBoard) + "/ButtonUpgrade");
    // Level 3 would cost 3 times 25, or 75 gems, and only 10 are left.
    EXPECT_TRUE(Shown("PopupCanvas/Popups/ConfirmPopup"));
    EXPECT_EQ(GameDatas::Gem(), 10);
    EXPECT_EQ(Kind(EquipmentID::gun).GetEquipmentProperty("1000001").level, 2);
    // At the cap, the max mark says why.
    Kind(EquipmentID::gun).SetEquipmentProperty("1000001", {.rank = 1, .level = 5, .slotEquipped = -1});
    Tap(std::string(kPieceBoard) + "/Max");
    EXPECT_EQ(Text("PopupCanvas/Popups/NoticePopup/Panel/Describe"), Say("notice_equipment_max_level"));
}

// The highest rank comes first, so the wheel of rank 4 leads. Gun and armor are both rank 3, and
// the gun goes ahead although the armor was stored first, so kind decides and not the order of
// storing.
TEST_F(EquipmentPageTest, TheListGoesByRankThenKindAndANewPieceTakesItsPlaceAtOnce) {
    Own(EquipmentID::armor, "3000001", 3);
    Own(EquipmentID::wheel, "6000001", 4);
    Own(EquipmentID::gun, "1000001", 3);
    OpenEquipment();
    EXPECT_EQ(ListOrder(kList), (std::vector<std::string>{"wheel_6000001", "gun_1000001", "armor_3000001"}));
    EXPECT_FALSE(Shown(std::string(kEquipmentPage) + "/Empty"));
    EXPECT_TRUE(Shown(std::string(kEquipmentPage) + "/ButtonMerge"));

    // A chest's piece: its rank is stored before it joins the list, so the list sorts it rightly.
    EquipmentGift gift;
    gift.equipmentID = EquipmentID::core;
    gift.rank = 5;
    gift.Use();
    rt.Step(1);
    const std::vector<std::string> order = ListOrder(kList);
    // Stops the test here on a wrong count, since the lines below index the first name and step
    // past it.
    ASSERT_EQ(order.size(), 4u);
    // The test gives the gift no id, so only the kind's prefix can be compared. Rank 5 beats the
    // wheel's 4 and puts the piece on top.
    EXPECT_EQ(order[0].rfind("core_", 0), 0u) << order[0];
    EXPECT_EQ(std::vector<std::string>(order.begin() + 1, order.end()),
              (std::vector<std::string>{"wheel_6000001", "gun_1000001", "armor_3000001"}));
}

TEST_F(EquipmentPageTest, NoPiecesShowsTheEmptyNoticeAndNoMerge) {
    OpenEquipment();
    EXPECT_TRUE(Shown(std::string(kEquipmentPage) + "/Empty"));
    EXPECT_TRUE(Shown(std::string(kEquipmentPage) + "/MoreInfo"));
    EXPECT_FALSE(Shown(std::string(kEquipmentPage) + "/ButtonMerge"));
    // ListOrder leaves out inactive cells, so this asks that no cell is showing, not that none
    // exists.
    EXPECT_TRUE(ListOrder(kList).empty());
}

TEST_F(EquipmentPageTest, WearingTakesTheFirstFreeSlotAndClosesTheBoard) {
    // The last three arguments are rank, level and slot. The gun sits in slot 0 and the armor in
    // slot 1, while the motor is stored unworn, so the first free slot for it is 2.
    Own(EquipmentID::gun, "1000001", 1, 1, 0);
    Own(EquipmentID::armor, "3000001", 2, 1, 1);
    Own(EquipmentID::motor, "5000001", 1);
    OpenEquipment();
    EXPECT_TRUE(Shown(std::string(kEquipmentPage) + "/Slots/Slot0/Piece"));
    EXPECT_TRUE(Shown(kList + "/gun_1000001/Worn"));
    EXPECT_FALSE(Shown(std::string(kEquipmentPage) + "/Slots/Slot2/Piece"));
    OpenPiece(EquipmentID::motor, "5000001");
    EXPECT_TRUE(Shown(std::string(kPieceBoard) + "/ButtonSelect"));
    EXPECT_FALSE(Shown(std::string(kPieceBoard) + "/ButtonRemove"));
    Tap(std::string(kPieceBoard) + "/ButtonSelect");
    EXPECT_EQ(Kind(EquipmentID::motor).GetEquipmentProperty("5000001").slotEquipped, 2);
    EXPECT_TRUE(engine::ui::OpenBoards("Canvas/Boards").empty());
    EXPECT_TRUE(Shown(std::string(kEquipmentPage) + "/Slots/Slot2/Piece"));
    EXPECT_TRUE(Shown(kList + "/motor_5000001/Worn"));

    // A worn slot opens its piece; taking it off keeps the board open on the piece.
    Tap(std::string(kEquipmentPage) + "/Slots/Slot1");
    EXPECT_EQ(Text(std::string(kPieceBoard) + "/Name"), Kind(EquipmentID::armor).equipmentName);
    Tap(std::string(kPieceBoard) + "/ButtonRemove");
    EXPECT_EQ(Kind(EquipmentID::armor).GetEquipmentProperty("3000001").slotEquipped, -1);
    EXPECT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardEquipmentInfomation"});
    EXPECT_TRUE(Shown(std::string(kPieceBoard) + "/ButtonSelect"));
    EXPECT_FALSE(Shown(std::string(kEquipmentPage) + "/Slots/Slot1/Piece"));
    // An empty slot opens nothing.
    Tap("Canvas/Boards/BoardEquipmentInfomation/Panel/ButtonClose");
    // The board was closed just before, so an empty list of open boards means that this tap opened
    // none.
    Tap(std::string(kEquipmentPage) + "/Slots/Slot1");
    EXPECT_TRUE(engine::ui::OpenBoards("Canvas/Boards").empty());
}

TEST_F(EquipmentPageTest, WithEverySlotTakenWearingSaysSoAndStoresNothing) {
    const EquipmentID kinds[] = {EquipmentID::gun, EquipmentID::rocket, EquipmentID::core,
                                 EquipmentID::armor, EquipmentID::motor, EquipmentID::wheel};
    // Fills slots 0 to 5 with one piece of each kind, under the ids 2000000 to 2000005.
    for (int slot = 0; slot < 6; ++slot) Own(kinds[slot], "200000" + std::to_string(slot), 1, 1, slot);
    // A seventh piece, of the same kind as the one in slot 0: it must be refused and not swapped
    // in for the worn gun.
    Own(EquipmentID::gun, "1000009", 1);
    OpenEquipment();
    OpenPiece(EquipmentID::gun, "1000009");
    Tap(std::string(kPieceBoard) + "/ButtonSelect");
    EXPECT_EQ(Text("PopupCanvas/Popups/NoticePopup/Panel/Describe"), Say("notice_equipment_full_slot"));
    EXPECT_EQ(Kind(EquipmentID::gun).GetEquipmentProperty("1000009").slotEquipped, -1);
    // A refusal leaves the board open, whereas wearing a piece with success closes it.
    EXPECT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardEquipmentInfomation"});
}

}  // namespace
}  // namespace menutest
