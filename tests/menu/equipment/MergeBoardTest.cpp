/*
 * Drives the equipment merge board by taps and checks both the screen and the stored equipment.
 * Each test stocks pieces with Own before OpenMerge goes through the equipment page, and Pick and
 * Place work only once the board is open. The first piece picked fills Main, a second of the same
 * kind and rank fills Material, and Result then previews the outcome. Other tests cover emptying
 * the places, merging everything at once, and what a merge does to worn pieces.
 */
#include "EquipmentFixture.h"

#include "menu/equipment/BoardEquipmentMerge.h"
#include "menu/equipment/EquipmentMergePreview.h"

namespace menutest {
namespace {

const std::string kMergeList = std::string(kMergeBoard) + "/MergeList/Content";

class MergeBoardTest : public EquipmentFixture {
protected:
    // ASSERT_EQ returns from the enclosing function on failure, so this helper has to return void.
    void OpenMerge() {
        OpenEquipment();
        Tap(std::string(kEquipmentPage) + "/ButtonMerge");
        ASSERT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardEquipmentMerge"});
    }
    void Pick(EquipmentID kind, const std::string& id) { Tap(kMergeList + "/" + Cell(kind, id)); }
    // The merge board must already be open and name must be Main, Material or Result, because the
    // lookup is dereferenced at once.
    static EquipmentMergePreview& Place(const char* name) {
        return *engine::ui::Find(std::string(kMergeBoard) + "/" + name)->GetComponent<EquipmentMergePreview>();
    }
    // Reads what the kind has stored and not what the board displays, so a test can tell a
    // finished merge from a preview.
    static std::pair<int, int> RankLevel(EquipmentID kind, const std::string& id) {
        const EquipmentProperty p = Kind(kind).GetEquipmentProperty(id);
        return {p.rank, p.level};
    }
};

TEST_F(MergeBoardTest, TwoPiecesOfARankMakeOneOfTheNextWithTheHigherLevel) {
    // Two guns share rank 2 and differ in level. The rank 1 gun and the rank 2 armor each break
    // one half of the matching rule, which is kind plus rank.
    Own(EquipmentID::gun, "1000001", 2, 7);
    Own(EquipmentID::gun, "1000002", 2, 9);
    Own(EquipmentID::gun, "1000003", 1);
    Own(EquipmentID::armor, "3000001", 2);
    OpenMerge();
    EXPECT_TRUE(Shown(std::string(kMergeBoard) + "/ButtonMergeAll"));
    EXPECT_FALSE(Shown(std::string(kMergeBoard) + "/ButtonMerge"));
    Pick(EquipmentID::gun, "1000001");
    // Only pieces of the main piece's kind and rank stay open.
    EXPECT_FALSE(Shown(kMergeList + "/gun_1000002/Lock"));
    EXPECT_TRUE(Shown(kMergeList + "/gun_1000003/Lock"));
    EXPECT_TRUE(Shown(kMergeList + "/armor_3000001/Lock"));
    EXPECT_TRUE(Shown(kMergeList + "/gun_1000001/Chosen"));
    // The armor has the right rank but the wrong kind, so a tap on its locked cell must leave
    // Material empty.
    Pick(EquipmentID::armor, "3000001");
    EXPECT_FALSE(Place("Material").holds());
    Pick(EquipmentID::gun, "1000002");
    EXPECT_TRUE(Shown(std::string(kMergeBoard) + "/ButtonMerge"));
    EXPECT_FALSE(Shown(std::string(kMergeBoard) + "/ButtonMergeAll"));
    // Rank rises by one from 2 to 3, while level is the larger of 7 and 9 even though the 9
    // belongs to the material.
    EXPECT_EQ(Place("Result").GetProperty().rank, 3);
    EXPECT_EQ(Place("Result").GetProperty().level, 9);
    EXPECT_EQ(Text(std::string(kMergeBoard) + "/Result/Piece/Level"), "Lv. 9");
    // With a start of 0, rfind can match only at the very beginning, so a result of 0 means the
    // description starts with this line.
    EXPECT_EQ(Text(std::string(kMergeBoard) + "/Info/Describe").rfind(Say("level_limited") + ": 15\n", 0), 0u);

    Tap(std::string(kMergeBoard) + "/ButtonMerge");
    EXPECT_TRUE(Shown("Canvas/Boards/BoardEquipmentMerge/PopupMerge"));
    EXPECT_EQ(Text("Canvas/Boards/BoardEquipmentMerge/PopupMerge/Panel/Result/Level"), "Lv. 9");
    EXPECT_EQ(RankLevel(EquipmentID::gun, "1000001"), std::make_pair(3, 9));
    // The main piece lives on under its own id and the material's id is gone. The list then runs
    // by falling rank: 3, 2, 1.
    EXPECT_EQ(Kind(EquipmentID::gun).GetEquipments(), (std::vector<std::string>{"1000001", "1000003"}));
    EXPECT_EQ(ListOrder(kMergeList), (std::vector<std::string>{"gun_1000001", "armor_3000001", "gun_1000003"}));
    EXPECT_FALSE(Place("Main").holds());
    EXPECT_FALSE(Place("Result").holds());
    Tap("Canvas/Boards/BoardEquipmentMerge/PopupMerge/Panel/ButtonContinue");
    EXPECT_FALSE(Shown("Canvas/Boards/BoardEquipmentMerge/PopupMerge"));
}

TEST_F(MergeBoardTest, ChoosingTheMainPieceAgainEmptiesEveryPlace) {
    Own(EquipmentID::core, "2000001", 1);
    Own(EquipmentID::core, "2000002", 1);
    Own(EquipmentID::core, "2000003", 6);
    OpenMerge();
    // The top rank cannot be chosen.
    EXPECT_TRUE(Shown(kMergeList + "/core_2000003/Max"));
    Pick(EquipmentID::core, "2000003");
    EXPECT_FALSE(Place("Main").holds());
    Pick(EquipmentID::core, "2000001");
    Pick(EquipmentID::core, "2000002");
    // An ASSERT, since the emptying checked below would prove nothing if Material had never been
    // filled.
    ASSERT_TRUE(Place("Material").holds());
    Pick(EquipmentID::core, "2000001");
    for (const char* place : {"Main", "Material", "Result"}) EXPECT_FALSE(Place(place).holds()) << place;
    EXPECT_FALSE(Shown(std::string(kMergeBoard) + "/Info"));
    EXPECT_FALSE(Shown(kMergeList + "/core_2000001/Chosen"));
    // Pressing the main place takes the material out with it.
    Pick(EquipmentID::core, "2000001");
    Pick(EquipmentID::core, "2000002");
    Tap(std::string(kMergeBoard) + "/Main");
    EXPECT_FALSE(Place("Material").holds());
    EXPECT_FALSE(Shown(std::string(kMergeBoard) + "/ButtonMerge"));
}

// Worked case 1, 1, 1, 1, 2: a and b give a at rank 2, c and d give c at rank 2, then a joins e to
// reach 3 and c stays alone at 2. Merged pieces thus go on to the next rank, but an equal pair at
// rank 6 stays as it is.
TEST_F(MergeBoardTest, MergeAllPairsEachKindUntilNoEqualRanksAreLeft) {
    struct Case {
        const char* what;
        std::vector<int> ranks;
        std::vector<std::pair<std::string, int>> left;
    };
    for (const Case& c : {Case{"1, 1, 1, 1, 2", {1, 1, 1, 1, 2}, {{"a", 3}, {"c", 2}}},
                          Case{"5, 5", {5, 5}, {{"a", 6}}}, Case{"6, 6", {6, 6}, {{"a", 6}, {"b", 6}}},
                          Case{"2, 1, 2", {2, 1, 2}, {{"a", 3}, {"b", 1}}}}) {
        // All cases run inside one test, so the save is wiped to keep the previous case's pieces
        // out.
        SavePrefs::DeleteAll();
        const std::string names = "abcde";
        for (std::size_t i = 0; i < c.ranks.size(); ++i) {
            Own(EquipmentID::gun, std::string(1, names[i]), c.ranks[i], static_cast<int>(i) + 1);
        }
        // A lone rank 1 wheel beside rank 1 guns shows that kinds are not mixed. It is also the
        // extra one in the list size below.
        Own(EquipmentID::wheel, "w", 1);
        OpenMerge();
        Tap(std::string(kMergeBoard) + "/ButtonMergeAll");
        std::vector<std::pair<std::string, int>> left;
        for (const std::string& id : Kind(EquipmentID::gun).GetEquipments()) left.emplace_back(id, RankLevel(EquipmentID::gun, id).first);
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(Kind(EquipmentID::wheel).GetEquipments(), std::vector<std::string>{"w"}) << c.what;
        EXPECT_EQ(ListOrder(kMergeList).size(), c.left.size() + 1) << c.what;
    }
    // The merged piece keeps the highest level of its pairs: a (1) with b (2), then with e (5).
    SavePrefs::DeleteAll();
    // Only the first element names its type; the braces after it convert to the tuple deduced from
    // it.
    for (const auto& [id, rank, level] : {std::tuple{"a", 1, 1}, {"b", 1, 2}, {"c", 1, 3}, {"d", 1, 4}, {"e", 2, 5}}) {
        Own(EquipmentID::gun, id, rank, level);
    }
    OpenMerge();
    Tap(std::string(kMergeBoard) + "/ButtonMergeAll");
    // a takes max(1, 2) = 2 and then max(2, 5) = 5. Had it met c instead of e it would hold 4, so
    // this also pins the pairing order.
    EXPECT_EQ(RankLevel(EquipmentID::gun, "a"), std::make_pair(3, 5));
    EXPECT_EQ(RankLevel(EquipmentID::gun, "c"), std::make_pair(2, 4));
}

TEST_F(MergeBoardTest, AWornMaterialFreesItsSlotAndTheMainPieceKeepsItsOwn) {
    // The last argument is the slot worn: the main piece sits in slot 0 and the material in slot
    // 3.
    Own(EquipmentID::rocket, "4000001", 3, 2, 0);
    Own(EquipmentID::rocket, "4000002", 3, 4, 3);
    OpenMerge();
    Pick(EquipmentID::rocket, "4000001");
    Pick(EquipmentID::rocket, "4000002");
    Tap(std::string(kMergeBoard) + "/ButtonMerge");
    // Popup and board are closed in turn, so the equipment page is back in front before its slots
    // are read.
    Tap("Canvas/Boards/BoardEquipmentMerge/PopupMerge/Panel/ButtonContinue");
    Tap("Canvas/Boards/BoardEquipmentMerge/Panel/ButtonClose");
    EXPECT_TRUE(Shown(std::string(kEquipmentPage) + "/Slots/Slot0/Piece"));
    EXPECT_EQ(Text(std::string(kEquipmentPage) + "/Slots/Slot0/Piece/Level"), "Lv. 4");
    EXPECT_FALSE(Shown(std::string(kEquipmentPage) + "/Slots/Slot3/Piece"));
    EXPECT_EQ(Kind(EquipmentID::rocket).GetEquipmentProperty("4000001").slotEquipped, 0);
}

}  // namespace
}  // namespace menutest
