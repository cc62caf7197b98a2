/*
 * Exercises the registry's lookups by id and the way individual tables read and write stored
 * player state. Register publishes a registry of pointers to the fixture's own tables, and tests
 * that skip it see the empty registry the base fixture added. Lookups therefore return the very
 * objects the test holds, which lets them be compared by address. The last test stands outside the
 * fixture and reads the game's committed settings instead.
 */
#include "core/tables/ResourcesData.h"

#include "../support/StateFixture.h"
#include "content/settings/GameSettingsAsset.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/GameSettings.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/MapDatabase.h"
#include "core/tables/TalentDatabase.h"
#include "core/tables/VehicleDatabase.h"

#include <gtest/gtest.h>

namespace {

using statetest::EventLog;
using statetest::StateFixture;

class ResourcesDataTest : public StateFixture {
protected:
    // The lists are awkward on purpose: null entries, two tables for one hero and stages out of
    // order. A lookup has to step over the nulls and match by id or stage, not by position.
    void Register() {
        ResourcesData registry;
        registry.heroDatabases = {nullptr, &hero3, &hero3Again, &hero5};
        registry.droneDatabases = {&bat};
        registry.vehicleDatabases = {&cat};
        registry.equipmentDatabases = {&gun};
        registry.talentDatabases = {&axe};
        registry.generalUpgradeDatabases = {&crit};
        registry.mapDatabases = {&stage2, nullptr, &stage1};
        engine::Resources::Add("ResourcesData", std::move(registry));
    }

    // Built before the constructor body runs. The two hero3 tables differ only in name, which is
    // how a test can tell which one was found.
    HeroDatabase hero3 = Hero(HeroID::hero3, "first");
    HeroDatabase hero3Again = Hero(HeroID::hero3, "second");
    HeroDatabase hero5 = Hero(HeroID::hero5, "five");
    DroneDatabase bat;
    VehicleDatabase cat;
    EquipmentDatabase gun;
    TalentDatabase axe;
    GeneralUpgradeDatabase crit;
    MapDatabase stage2{.stage = 2, .source = {}};
    MapDatabase stage1{.stage = 1, .source = {}};

    static HeroDatabase Hero(HeroID id, const char* name) {
        HeroDatabase table;
        table.heroID = id;
        table.heroName = name;
        return table;
    }

    ResourcesDataTest() {
        bat.droneID = DroneID::bat;
        cat.vehicleID = VehicleID::cat;
        gun.equipmentID = EquipmentID::gun;
        axe.talentID = TalentID::axe;
        crit.upgradeID = GeneralUpgradeID::critX10;
    }
};

TEST_F(ResourcesDataTest, LookupsGiveTheFirstMatchInListOrderOrNone) {
    Register();
    // Asserted first because the next line dereferences the result.
    ASSERT_NE(ResourcesData::GetHeroDatabase(HeroID::hero3), nullptr);
    EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::hero3)->heroName, "first");
    EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::hero9), nullptr);
    EXPECT_EQ(ResourcesData::GetDroneDatabase(DroneID::bat), &bat);
    EXPECT_EQ(ResourcesData::GetDroneDatabase(DroneID::craze), nullptr);
    EXPECT_EQ(ResourcesData::GetVehicleDatabase(VehicleID::cat), &cat);
    EXPECT_EQ(ResourcesData::GetEquipmentDatabase(EquipmentID::gun), &gun);
    EXPECT_EQ(ResourcesData::GetTalentDatabase(TalentID::axe), &axe);
    EXPECT_EQ(ResourcesData::GetTalentDatabase(TalentID::magnetic), nullptr);
    EXPECT_EQ(ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::critX10), &crit);
    EXPECT_EQ(ResourcesData::GetMapDatabase(1), &stage1);
    EXPECT_EQ(ResourcesData::GetMapDatabase(3), nullptr);
    // Three is the length of the map list with its null entry counted; only two maps exist and the
    // highest stage is 2.
    EXPECT_EQ(GameDatas::maxMap(), 3);
    EXPECT_EQ(ResourcesData::LoadInstanceAsync().asset, ResourcesData::Instance());

    ResourcesData::Instance()->ApplyHeroes();
    // The order is the position in the list counted from one, with nulls and duplicates included:
    // hero3 sits second and hero5 fourth.
    EXPECT_EQ(hero3.order, 2);
    EXPECT_EQ(hero5.order, 4);
}

// Register is not called here, so the lookups must cope with empty lists.
TEST_F(ResourcesDataTest, AnEmptyRegistryAnswersNoneAndEmptyLists) {
    EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::hero1), nullptr);
    EXPECT_EQ(ResourcesData::GetMapDatabase(1), nullptr);
    EXPECT_TRUE(ResourcesData::GetHeroDatabases().empty());
    EXPECT_EQ(GameDatas::maxMap(), 0);
}

TEST_F(ResourcesDataTest, TablesReadAndWriteTheirStoredKeys) {
    // With no level stored the start level answers, and a stored 7 then takes over.
    hero3.levelStart = 3;
    EXPECT_EQ(hero3.level(), 3);
    hero3.SetLevel(7);
    EXPECT_EQ(hero3.level(), 7);
    EXPECT_FALSE(hero3.unlocked());
    // This flag alone unlocks the hero, without a call to Unlock.
    hero5.unlockAwake = true;
    EXPECT_TRUE(hero5.unlocked());
    hero3.Unlock();
    EXPECT_TRUE(hero3.unlocked());
    hero3.SetLevelSkill(2, 4);
    // Written through the table and read through GameDatas, which shows that both use the same
    // stored entry for the hero.
    EXPECT_EQ(GameDatas::GetLevelSkillHero(HeroID::hero3, 2), 4);
    GameDatas::SetHeroSelected(HeroID::hero3);
    // Selecting one hero leaves the other unused.
    EXPECT_TRUE(hero3.used());
    EXPECT_FALSE(hero5.used());

    DroneDatabase placeholder;
    placeholder.droneID = DroneID::comingSoon;
    EXPECT_TRUE(placeholder.commingSoon());
    EXPECT_FALSE(bat.commingSoon());
    bat.Unlock();
    EXPECT_TRUE(bat.unlocked());

    // An upgrade without a stored level is inactive until a level is set.
    EXPECT_FALSE(crit.activate());
    crit.SetLevel(2);
    EXPECT_EQ(crit.level(), 2);
    EXPECT_TRUE(crit.activate());

    EXPECT_FALSE(axe.firstAppear());
    axe.SetFirstAppear(true);
    EXPECT_TRUE(axe.firstAppear());
}

TEST_F(ResourcesDataTest, APieceOfEquipmentStoresRankAndLevelButNotItsSlot) {
    gun.SetEquipments({"1234567"});
    // Created after the owned list is set, so the log starts with the property change.
    EventLog log;
    gun.SetEquipmentProperty("1234567", {.rank = 3, .level = 1, .slotEquipped = 2});
    // A single call posts the change twice, with the same kind and id both times, so a listener
    // must tolerate the repeat.
    EXPECT_EQ(log.posts, (std::vector<std::string>{EventLog::Post(EventID::EquipmentChanged, "pair gun 1234567"),
                                                   EventLog::Post(EventID::EquipmentChanged, "pair gun 1234567")}));
    // The slot 2 passed in is dropped and reads as -1, meaning not worn. Only UseEquipment below
    // puts the piece into a slot.
    EXPECT_EQ(gun.GetEquipmentProperty("1234567"), (EquipmentProperty{.rank = 3, .level = 1, .slotEquipped = -1}));
    gun.UseEquipment("1234567", 2);
    EXPECT_EQ(gun.GetEquipmentProperty("1234567").slotEquipped, 2);
    EXPECT_EQ(gun.GetEquipments(), (std::vector<std::string>{"1234567"}));
}

// Uses TEST without the fixture, whose constructor would put default settings in the asset store.
TEST(GameSettingsAsset, TheCommittedSwitchesAreAllOffAndSetValueLastsTheRun) {
    // The content root is set first, so that it is in place when the settings are registered from
    // the content.
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    content::RegisterGameSettings();
    EXPECT_FALSE(GameSettings::OpenMap());
    EXPECT_FALSE(GameSettings::TestButton());
    EXPECT_FALSE(GameSettings::FastSpawnBoss());

    GameSettings::SetValue(true);
    EXPECT_TRUE(GameSettings::OpenMap());
    EXPECT_TRUE(GameSettings::TestButton());
    // SetValue switches the map and button settings but leaves this one alone.
    EXPECT_FALSE(GameSettings::FastSpawnBoss());
    // The asset store outlives the test, so the switches are turned off again for whatever runs
    // next in the process.
    GameSettings::SetValue(false);
}

}  // namespace
