// The committed designer data: every table the registry names reads cleanly, every identifier
// has its one table, and every text key the tables ask for is there in both languages.
#include "TableTestSupport.h"
#include "core/rewards/Gift.h"
#include "core/rewards/VictoryReward.h"
#include "core/rewards/ZoneReward.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/MapDatabase.h"
#include "core/tables/TableAssets.h"
#include "online/arena/ArenaReward.h"
#include "core/tables/TalentDatabase.h"
#include "core/tables/VehicleDatabase.h"
#include "core/tables/spawns/DataSpawnEnemies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

// The base constructor runs first and installs an empty registry; this one then replaces it, so
// each test works on a newly read copy of the committed content. The base destructor puts an empty
// registry back for whatever test follows.
class ContentTablesTest : public statetest::StateFixture {
protected:
    ContentTablesTest() {
        tabletest::UseContentFolder();
        // The fixture put an empty registry in place; read the committed one instead.
        std::unique_ptr<ResourcesData> read = TableAssets::Read<ResourcesData>("ResourcesData");
        // If the read fails, the empty registry stays in place, and the size checks in the
        // registry and stage tests report it.
        if (read) engine::Resources::Add("ResourcesData", std::move(*read));
    }

    // Gives table names in the form TableAssets::Read takes: the folder, a slash and the file name
    // without its extension. Subfolders are not entered, and a folder that doesn't exist throws,
    // which fails the calling test.
    static std::vector<std::string> NamesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_CONTENT_DIR) + "/tables/" + folder)) {
            names.push_back(folder + "/" + entry.path().stem().string());
        }
        // Directory order is unspecified; sorting keeps failures in the same order from run to
        // run.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ContentTablesTest, EveryTableFileReadsWithoutAMessage) {
    // Opened before the first read so that the count at the end covers all of them. Both checks
    // are needed, because a table may come back non-null and still have logged a warning on the
    // way.
    engine::LogCapture log;
    for (const char* folder : {"heroes"}) for (const auto& n : NamesIn(folder)) EXPECT_TRUE(TableAssets::Read<HeroDatabase>(n)) << n;
    for (const auto& n : NamesIn("drones")) EXPECT_TRUE(TableAssets::Read<DroneDatabase>(n)) << n;
    for (const auto& n : NamesIn("vehicles")) EXPECT_TRUE(TableAssets::Read<VehicleDatabase>(n)) << n;
    for (const auto& n : NamesIn("equipment")) EXPECT_TRUE(TableAssets::Read<EquipmentDatabase>(n)) << n;
    for (const auto& n : NamesIn("upgrades")) EXPECT_TRUE(TableAssets::Read<GeneralUpgradeDatabase>(n)) << n;
    for (const auto& n : NamesIn("talents")) EXPECT_TRUE(TableAssets::Read<TalentDatabase>(n)) << n;
    for (const auto& n : NamesIn("gifts")) EXPECT_TRUE(TableAssets::Read<Gift>(n)) << n;
    for (const auto& n : NamesIn("maps")) EXPECT_TRUE(TableAssets::Read<MapDatabase>(n)) << n;
    for (const auto& n : NamesIn("spawns")) EXPECT_TRUE(TableAssets::Read<DataSpawnEnemies>(n)) << n;
    // This folder mixes three table types, so the name picks the type. Any name not listed is read
    // as a VictoryReward, so a further kind of reward table needs its own branch.
    for (const auto& n : NamesIn("rewards")) {
        if (n == "rewards/ZoneReward") {
            EXPECT_TRUE(TableAssets::Read<ZoneReward>(n));
        } else if (n == "rewards/ArenaReward") {
            EXPECT_TRUE(TableAssets::Read<ArenaReward>(n));
        } else {
            EXPECT_TRUE(TableAssets::Read<VictoryReward>(n)) << n;
        }
    }
    // Read again although the constructor already did, because that read came before the log
    // capture.
    EXPECT_TRUE(TableAssets::Read<ResourcesData>("ResourcesData"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ContentTablesTest, TheRegistryHoldsOneTableOfEveryIdentifier) {
    const auto& heroes = ResourcesData::GetHeroDatabases();
    ASSERT_EQ(heroes.size(), 11u);
    std::set<HeroID> heroIds;
    for (const HeroDatabase* hero : heroes) heroIds.insert(hero->heroID);
    // Eleven tables with eleven distinct ids means no id is used twice; a duplicate would shrink
    // the set to ten. The check for none is separate, since a table left at none would still count
    // as distinct.
    EXPECT_EQ(heroIds.size(), 11u);
    EXPECT_EQ(heroIds.count(HeroID::none), 0u);
    EXPECT_TRUE(ResourcesData::GetHeroDatabase(HeroID::hero1)->unlockAwake);
    // The summons' table: never owned, so no hero list shows it.
    EXPECT_FALSE(ResourcesData::GetHeroDatabase(HeroID::hero2)->unlockAwake);

    std::set<DroneID> drones;
    for (const DroneDatabase* drone : ResourcesData::GetDroneDatabases()) drones.insert(drone->droneID);
    EXPECT_EQ(drones, (std::set<DroneID>{DroneID::comingSoon, DroneID::craze, DroneID::fronzy, DroneID::coron,
                                         DroneID::tornado, DroneID::bat}));
    std::set<VehicleID> vehicles;
    for (const VehicleDatabase* vehicle : ResourcesData::GetVehicleDatabases()) vehicles.insert(vehicle->vehicleID);
    EXPECT_EQ(vehicles.size(), 10u);
    EXPECT_EQ(vehicles.count(VehicleID::none), 0u);
    std::set<EquipmentID> kinds;
    for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases()) kinds.insert(kind->equipmentID);
    EXPECT_EQ(kinds.size(), 6u);
    // Every id from 1 to 25 must be found, and the list must also be 25 long, which leaves no room
    // for a second table of one id or for an id outside the range.
    for (int id = 1; id <= 25; ++id) {
        const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(static_cast<GeneralUpgradeID>(id));
        ASSERT_NE(upgrade, nullptr) << id;
    }
    EXPECT_EQ(ResourcesData::GetGeneralUpgradeDatabases().size(), 25u);
    for (const TalentDatabase* talent : ResourcesData::GetTalentDatabases()) {
        // Compares addresses: if two tables shared an id, the lookup could return only one of them
        // and the other would fail here.
        EXPECT_EQ(ResourcesData::GetTalentDatabase(talent->talentID), talent) << ToName(talent->talentID);
    }
    // The heal acts once when taken.
    EXPECT_TRUE(ResourcesData::GetTalentDatabase(TalentID::heal)->consume);
}

TEST_F(ContentTablesTest, EveryStageOnTheMapHasItsMapSpawnsAndRewards) {
    // The number of maps also serves as the highest stage number, so stages have to run from 1
    // without a gap for the lookups below to succeed.
    const int stages = static_cast<int>(ResourcesData::GetMapDatabases().size());
    ASSERT_GE(stages, 1);
    for (int stage = 1; stage <= stages; ++stage) {
        ASSERT_NE(ResourcesData::GetMapDatabase(stage), nullptr) << stage;
        const DataSpawnEnemies* spawns = ResourcesData::GetDataSpawnEnemies(stage);
        ASSERT_NE(spawns, nullptr) << stage;
        EXPECT_GT(spawns->maxEnemies, 0);
        EXPECT_FALSE(spawns->sourcesWaves.empty());
        EXPECT_EQ(spawns->bosses.size(), spawns->sourcesWaves.size()) << "one boss ends each wave of stage " << stage;
        const VictoryReward* reward = ResourcesData::GetVictoryReward(stage);
        ASSERT_NE(reward, nullptr) << stage;
        // Each difficulty must give at least one gift, and each gift must name its source, so a
        // stage filled in for normal alone fails.
        for (GameLevel level : {GameLevel::normal, GameLevel::hard, GameLevel::veryhard}) {
            const GiftList gifts = reward->GetGifts(level);
            EXPECT_FALSE(gifts.empty()) << stage;
            for (const auto& gift : gifts) EXPECT_FALSE(gift->source.empty());
        }
    }
    EXPECT_NE(ResourcesData::GetDataSpawnEnemiesArena(), nullptr);
    EXPECT_NE(ResourcesData::GetDataSpawnEnemiesTryHero(), nullptr);
    const ZoneReward* zones = TableAssets::Load<ZoneReward>("rewards/ZoneReward");
    ASSERT_NE(zones, nullptr);
    // Five stages make a zone: stages 1 to 5 are zone 1, 6 to 10 zone 2. With 12 stages the bound
    // is 11 / 5 + 1 = 3, so zones 2 and 3 need gifts; with five or fewer it is 1 and the loop
    // doesn't run. Zone 1 is not asked for a reward.
    for (int zone = 2; zone <= (stages - 1) / 5 + 1; ++zone) EXPECT_FALSE(zones->GetGifts(zone).empty()) << zone;
}

TEST_F(ContentTablesTest, EveryTextKeyOfTheTablesIsThereInBothLanguages) {
    language::LanguageAssets assets;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_CONTENT_DIR) + "/language")) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; other language files are left out, and a key found only in them counts as absent.
        if (name.rfind("tables_", 0) != 0) continue;
        assets.textAssets.push_back({name, *engine::Resources::ReadContentFile("language/" + name)});
    }
    // The files are already in `assets` and the capture is open before the dictionary is
    // requested, so messages logged while it is built are counted.
    engine::LogCapture log;
    const auto& dictionary = assets.dictionaryLanguage();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);

    std::vector<std::string> keys;
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        // Placeholders go by argument number, not by place in the text: {1} is the skill and {0}
        // the hero, so skill 2 gives "describe_skill2_hero_" followed by the hero's name.
        for (int skill = 1; skill <= 3; ++skill) keys.push_back(engine::Format("describe_skill{1}_hero_{0}", ToName(hero->heroID), skill));
    }
    for (const DroneDatabase* drone : ResourcesData::GetDroneDatabases()) {
        keys.push_back("name_skill_drone_" + ToName(drone->droneID));
        keys.push_back("describe_skill_drone_" + ToName(drone->droneID));
    }
    for (const VehicleDatabase* vehicle : ResourcesData::GetVehicleDatabases()) keys.push_back("describe_vehicle_" + ToName(vehicle->vehicleID));
    for (const char* key : {"describe_equipment_damage", "describe_equipment_damageSkill", "describe_equipment_percentageCrit",
                            "describe_equipment_hp", "describe_equipment_percentageReduceTimeLoadSkill",
                            "describe_equipment_percentageSpeedMovement"}) {
        keys.push_back(key);
    }
    for (int id = 1; id <= 25; ++id) keys.push_back("describe_general_upgrade_" + ToName(static_cast<GeneralUpgradeID>(id)));
    // Runs over the id numbers 0 to 45 instead of the registry's list, so texts are required even
    // for a talent that has no table. Each id adds one name and six level texts, 46 * 7 = 322
    // keys; a new talent id means raising the bound.
    for (int id = 0; id < 46; ++id) {
        const std::string talent = ToName(static_cast<TalentID>(id));
        keys.push_back("name_talent_" + talent);
        for (int level = 1; level <= 6; ++level) keys.push_back(engine::Format("describe_talent_{0}_level_{1}", talent, level));
    }
    for (const char* languageName : {"English", "French"}) {
        // Stops the test here if the language is absent, because at() on the next line would
        // throw.
        ASSERT_TRUE(dictionary.count(languageName)) << languageName;
        const auto& texts = dictionary.at(languageName);
        for (const std::string& key : keys) EXPECT_TRUE(texts.count(key)) << languageName << ": " << key;
    }
}

}  // namespace
