/*
 * Works the drone page and its information board by taps, then compares the stored state (level,
 * unlock, selection, gold and gems) with what the page, the list and the board show. Each test
 * sets up the currency and levels it needs before the page opens, taps a drone's entry in the list
 * to open it, and acts through the board's buttons.
 */
#include "../support/MenuFixture.h"

#include "core/tables/DroneDatabase.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "menu/drones/BoardDroneInfomation.h"
#include "menu/drones/DroneInventory.h"
#include "menu/drones/DroneInventoryItem.h"

namespace menutest {
namespace {

constexpr const char* kPage = "Canvas/Tabs/TabHeroes/PageDrones";
constexpr const char* kList = "Canvas/Tabs/TabHeroes/PageDrones/DroneList/Content";
constexpr const char* kBoard = "Canvas/Boards/BoardDroneInfomation/Panel";

class DronePageTest : public MenuFixture {
protected:
    // Set in the constructor so that it already holds when gtest calls SetUp and the test body.
    DronePageTest() { progressionTables = true; }
    void OpenDrones() {
        OpenMenu();
        Tap("Canvas/Tabs/TabHeroes/PageBar/ButtonPageDrones");
    }
    // The table pointer is dereferenced unchecked, so the id must be one that has a table.
    static DroneDatabase& Drone(DroneID id) { return *ResourcesData::GetDroneDatabase(id); }
    // Looked up by path on each call, so the menu has to be open first.
    static BoardDroneInfomation& Board() {
        return *engine::ui::Find("Canvas/Boards/BoardDroneInfomation")->GetComponent<BoardDroneInfomation>();
    }
};

TEST_F(DronePageTest, LevelFortyIsTheTopAndChargesNothingMore) {
    DroneDatabase& craze = Drone(DroneID::craze);
    craze.Unlock();
    // One below the cap, so a single upgrade reaches it.
    craze.SetLevel(39);
    GameDatas::SetGold(1000000);
    OpenDrones();
    Tap(std::string(kList) + "/craze");
    // Read while the drone is still at level 39, as this is the step the gold is checked against.
    const int price = craze.priceUpgrade();
    ASSERT_GT(price, 0);
    EXPECT_TRUE(Shown(std::string(kBoard) + "/ButtonUpgrade"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/ButtonMax"));
    Tap(std::string(kBoard) + "/ButtonUpgrade");
    EXPECT_EQ(craze.level(), 40);
    EXPECT_EQ(GameDatas::Gold(), 1000000 - price);
    EXPECT_FALSE(Shown(std::string(kBoard) + "/ButtonUpgrade"));
    EXPECT_TRUE(Shown(std::string(kBoard) + "/ButtonMax"));
    EXPECT_EQ(Text(std::string(kBoard) + "/Level/Value"), "40");
    EXPECT_EQ(Text(std::string(kList) + "/craze/Level"), "Lv.40");
    // The upgrade button is hidden by now, so the board is called directly: the cap has to hold in
    // Upgrade itself and not only through the hidden button. Level and gold must both stay put.
    Board().Upgrade();
    EXPECT_EQ(craze.level(), 40);
    EXPECT_EQ(GameDatas::Gold(), 1000000 - price);
}

TEST_F(DronePageTest, ALockedDroneIsBoughtForGemsThenSelected) {
    GameDatas::SetGem(1000);
    OpenDrones();
    // With no drone selected the page shows the default picture and name.
    EXPECT_EQ(Text(std::string(kPage) + "/Name"), "Spirit");
    EXPECT_EQ(engine::ui::Find(std::string(kPage) + "/Stage/Preview")->GetComponent<engine::ui::Image>()->sprite()->name(),
              "drone_default");
    EXPECT_TRUE(Shown(std::string(kList) + "/fronzy/Lock"));
    Tap(std::string(kList) + "/fronzy");
    EXPECT_TRUE(Shown(std::string(kBoard) + "/ButtonUnlockByCrystal"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/ButtonSelect"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/ButtonUpgrade"));
    // Taken from the table, so the test follows a changed price as long as it stays within the
    // 1000 gems granted above.
    const int price = Drone(DroneID::fronzy).priceUnlock;
    Tap(std::string(kBoard) + "/ButtonUnlockByCrystal");
    EXPECT_EQ(GameDatas::Gem(), 1000 - price);
    EXPECT_TRUE(Drone(DroneID::fronzy).unlocked());
    // The list entry behind the open board loses its lock without the page being reopened.
    EXPECT_FALSE(Shown(std::string(kList) + "/fronzy/Lock"));
    Tap(std::string(kBoard) + "/ButtonSelect");
    EXPECT_EQ(GameDatas::droneSelected(), DroneID::fronzy);
    EXPECT_TRUE(Shown(std::string(kBoard) + "/Selected"));
    EXPECT_TRUE(Shown(std::string(kList) + "/fronzy/Selected"));
    EXPECT_EQ(Text(std::string(kPage) + "/Name"), Drone(DroneID::fronzy).droneName);
    // Drones carry no red dot.
    EXPECT_FALSE(Board().NoticeActivate());
    // The list holds the comingSoon placeholder too, so each child, that one included, needs a
    // DroneInventoryItem or this dereferences null.
    for (engine::Transform* entry : engine::ui::Find(kList)->transform().children()) {
        EXPECT_FALSE(entry->gameObject().GetComponent<DroneInventoryItem>()->NoticeActivate());
    }
}

TEST_F(DronePageTest, ThePlaceholderShowsNoLevelAndOpensNoBoard) {
    OpenDrones();
    // The placeholder has an entry in the inventory like a drone, with its level left blank. Its
    // tap is answered by a notice, and no board opens.
    EXPECT_NE(engine::ui::Find(kList)->GetComponentInParent<DroneInventory>()->GetItem(DroneID::comingSoon), nullptr);
    EXPECT_EQ(Text(std::string(kList) + "/comingSoon/Level"), "");
    Tap(std::string(kList) + "/comingSoon");
    EXPECT_EQ(Text("PopupCanvas/Popups/NoticePopup/Panel/Describe"), Say("coming_soon_describe"));
    EXPECT_TRUE(engine::ui::OpenBoards("Canvas/Boards").empty());
}

}  // namespace
}  // namespace menutest
