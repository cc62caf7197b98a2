/*
 * Checks the vehicle cards: level text, price, the two upgrade buttons and the refresh after a
 * purchase. The tests store levels and gems, open the tab, find a card through its vehicle's table
 * and press its buttons, then compare the card's text with the stored level. Levels meant to show
 * at once have to be stored before the tab opens, because a card does not notice a later change
 * made directly in the preferences.
 */
#include "../support/MenuFixture.h"

#include "core/tables/VehicleDatabase.h"
#include "menu/vehicles/VehicleItem.h"

namespace menutest {
namespace {

constexpr const char* kList = "Canvas/Tabs/TabVehicles/List/Content";

class VehiclesTabTest : public MenuFixture {
protected:
    VehiclesTabTest() { progressionTables = true; }
    void OpenVehicles() {
        OpenMenu();
        Tap("Canvas/MenuBar/ButtonVehicles");
        rt.Step(1);
    }
    // The card of the vehicle, found by its table.
    std::string Card(VehicleID id) {
        // Cards are matched by the table they hold, so the tests depend neither on their names nor
        // on their order in the list. A vehicle without a card gives an empty path.
        for (engine::Transform* card : engine::ui::Find(kList)->transform().children()) {
            auto* item = card->gameObject().GetComponent<VehicleItem>();
            if (item && item->database && item->database->vehicleID == id) return std::string(kList) + "/" + card->gameObject().name;
        }
        return {};
    }
    static VehicleDatabase& Vehicle(VehicleID id) { return *ResourcesData::GetVehicleDatabase(id); }
};

TEST_F(VehiclesTabTest, ACardShowsLevelAndPriceUntilTheTop) {
    GameDatas::SetGem(2000);
    // Level 29 is one below the top, so a single purchase, at 930 gems, reaches 30 and both
    // upgrade buttons must give way to the MaxLevel mark.
    Vehicle(VehicleID::burn).SetLevel(29);
    OpenVehicles();
    ASSERT_EQ(engine::ui::Find(kList)->transform().childCount(), static_cast<int>(ResourcesData::GetVehicleDatabases().size()));
    const std::string gun = Card(VehicleID::machineGun);
    EXPECT_EQ(Text(gun + "/Level"), "Lvl. 1/30");
    EXPECT_EQ(Text(gun + "/ButtonUpgrade/Price"), " 90");
    EXPECT_EQ(engine::ui::TextOf(gun + "/Describe").raw, Vehicle(VehicleID::machineGun).describe());
    const std::string burn = Card(VehicleID::burn);
    EXPECT_EQ(Text(burn + "/ButtonUpgrade/Price"), " 930");
    Tap(burn + "/ButtonUpgrade");
    EXPECT_EQ(GameDatas::Gem(), 2000 - 930);
    EXPECT_EQ(Text(burn + "/Level"), "Lvl. 30/30");
    EXPECT_TRUE(Shown(burn + "/MaxLevel"));
    EXPECT_FALSE(Shown(burn + "/ButtonUpgrade"));
    EXPECT_FALSE(Shown(burn + "/ButtonUpgradeMax"));
    // Too few gems: the prompt, and the level stays.
    GameDatas::SetGem(89);
    // 89 gems are one short of the 90 that level 1 costs.
    Tap(gun + "/ButtonUpgrade");
    EXPECT_TRUE(Shown("PopupCanvas/Popups/ConfirmPopup"));
    EXPECT_EQ(Vehicle(VehicleID::machineGun).level(), 1);
}

TEST_F(VehiclesTabTest, TheMaxButtonTakesAVehicleToTheTopAndOnlyItsCardRefreshes) {
    Vehicle(VehicleID::heal).SetLevel(3);
    OpenVehicles();
    // Stored behind the tab's back: no event, so that card keeps what it showed.
    SavePrefs::SetInt("LevelVehicleshield", 7);
    Tap(Card(VehicleID::heal) + "/ButtonUpgradeMax");
    EXPECT_EQ(Vehicle(VehicleID::heal).level(), 30);
    // The test grants no gems and the count reads 0 afterwards, yet the level went from 3 to 30 in
    // one press.
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_EQ(Text(Card(VehicleID::heal) + "/Level"), "Lvl. 30/30");
    // A refresh of the whole list would show the stored 7 here; the old 1 proves that only the
    // upgraded vehicle's card was redrawn.
    EXPECT_EQ(Text(Card(VehicleID::shield) + "/Level"), "Lvl. 1/30");
}

}  // namespace
}  // namespace menutest
