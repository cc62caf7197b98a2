/*
 * Checks the cloud backup record: taking it from the saved state, writing it as JSON, reading it
 * back and forcing it over the saved state. LoadData fills three maps of integers, floats and
 * strings whose keys are built from the registered tables, so the fixture decides which keys
 * should exist. ForceData goes the other way and replaces the stored preferences in one commit.
 * The tests share global state, namely the resource registry, SavePrefs and the device facts, so
 * registering and restoring these in order matters.
 */
#include "online/cloud/BackupStruct.h"

#include "core/support/StateFixture.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/VehicleDatabase.h"
#include "menu/quests/QuestKinds.h"
#include "menu/upgrades/SpecialUpgrade.h"
#include "platform/app/DataFolder.h"
#include "platform/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class BackupStructTest : public statetest::StateFixture {
protected:
    // Twelve stages; heroes 1 and 3 and a coming-soon hero 4; drone craze and a coming-soon
    // slot; the gun and the armour; the shield vehicle and a coming-soon dog; one special upgrade.
    BackupStructTest() {
        UseStages(12);
        // Works on a copy so that what UseStages has just registered is kept, and puts the whole
        // registry back at the end.
        ResourcesData registry = *ResourcesData::Instance();
        for (auto [id, soon] : {std::pair{HeroID::hero1, false}, {HeroID::hero3, false}, {HeroID::hero4, true}}) {
            // The registry holds plain pointers to these tables. Keeping each table in its own
            // unique_ptr leaves its address unchanged when the vector grows.
            auto& t = *heroes.emplace_back(std::make_unique<HeroDatabase>());
            t.heroID = id;
            t.commingSoon = soon;
            registry.heroDatabases.push_back(&t);
        }
        for (DroneID id : {DroneID::craze, DroneID::comingSoon}) {
            auto& t = *drones.emplace_back(std::make_unique<DroneDatabase>());
            t.droneID = id;
            registry.droneDatabases.push_back(&t);
        }
        for (EquipmentID id : {EquipmentID::gun, EquipmentID::armor}) {
            auto& t = *equipment.emplace_back(std::make_unique<EquipmentDatabase>());
            t.equipmentID = id;
            registry.equipmentDatabases.push_back(&t);
        }
        for (auto [id, soon] : {std::pair{VehicleID::shield, false}, {VehicleID::dog, true}}) {
            auto& t = *vehicles.emplace_back(std::make_unique<VehicleDatabase>());
            t.vehicleID = id;
            t.comingSoon = soon;
            registry.vehicleDatabases.push_back(&t);
        }
        // The name and type become part of the stored keys, as in ClaimedQuestdailyQuestOwnDrone1.
        quest.name = "QuestOwnDrone1";
        quest.questType = QuestType::daily;
        registry.questDatas.push_back(&quest);
        special.upgradeID = GeneralUpgradeID::selectTalentImediate;
        registry.generalUpgradeDatabases.push_back(&special);
        engine::Resources::Add("ResourcesData", std::move(registry));
    }
    // The registry points at members of this fixture, so it is replaced by an empty one before
    // they are destroyed.
    ~BackupStructTest() override { engine::Resources::Add("ResourcesData", ResourcesData{}); }

    static BackupStruct Taken() {
        BackupStruct record;
        record.LoadData();
        return record;
    }

    std::vector<std::unique_ptr<HeroDatabase>> heroes;
    std::vector<std::unique_ptr<DroneDatabase>> drones;
    std::vector<std::unique_ptr<EquipmentDatabase>> equipment;
    std::vector<std::unique_ptr<VehicleDatabase>> vehicles;
    GeneralUpgradeDatabase special;
    QuestOwnDroneData quest;
};

TEST_F(BackupStructTest, AFreshInstallCarriesEveryKeyWithItsDefault) {
    // Owning g7 is what brings keys such as UsedEquipmentgung7 into the record. The armour has no
    // pieces, so LevelEquipmentarmorg7 must be absent.
    GameDatas::SetEquipments(EquipmentID::gun, {"g7"});
    const BackupStruct record = Taken();
    struct Case {
        const char* key;
        std::optional<int> value;  // none: not in the record
    };
    // Covers both sides of each boundary: with twelve stages StarStage12 is present and
    // StarStage13 is not, and ClaimedZone20 is the last zone. Keys of coming-soon entries are left
    // out altogether, while things that are merely not owned appear with a default.
    const Case ints[] = {
        {"StageCurrent", 1}, {"Graphic", 3}, {"CountLoginQuest", 1}, {"IsVoice", 1}, {"CountryCode", 0},
        {"StarStage1", 0}, {"StarStage12", 0}, {"StarStage13", std::nullopt}, {"ClaimedZone20", 0},
        {"ClaimedZone21", std::nullopt}, {"ActivateBoardrate", 1}, {"LevelHerohero3", 1},
        {"LevelSkill3Herohero1", 0}, {"LevelHerohero4", std::nullopt}, {"RankHerohero4", std::nullopt},
        {"UnlockedHerohero4", std::nullopt}, {"LevelSkill1Herohero4", std::nullopt}, {"UnlockedDronecraze", 0},
        {"LevelDronecraze", 1}, {"LevelDronecomingSoon", std::nullopt}, {"UsedEquipmentgung7", -1},
        {"RankEquipmentgung7", 1}, {"LevelEquipmentarmorg7", std::nullopt}, {"LevelVehicleshield", 1},
        {"LevelVehicledog", std::nullopt}, {"LevelGeneralUpgradeselectTalentImediate", 0},
        {"ClearTutorialbackup", 0}, {"GetOwnGemShopItempack6", 0}, {"ClaimedQuestdailyQuestOwnDrone1", 0},
        {"ClaimedByAdsQuestdailyQuestOwnDrone1", 0},
    };
    for (const Case& c : ints) {
        SCOPED_TRACE(c.key);
        const auto it = record.keysInt.find(c.key);
        // Presence is compared before the value, so the iterator is dereferenced only when the key
        // was found.
        ASSERT_EQ(it != record.keysInt.end(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(it->second, *c.value);
        }
    }
    EXPECT_TRUE(record.keysFloat.empty());
    EXPECT_FALSE(record.keysString.count("HeroesTeamhero4"));
    for (const char* key : {"TimePopBoardrate", "TimeAdsReward", "HeroesTeamhero1", "ListEquipmentarmor",
                            "DateTimeTargetdailyQuestOwnDrone1"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(record.keysString.count(key));
        // The key is there but holds no value, which is different from a missing key: it is
        // written as null in the JSON.
        EXPECT_EQ(record.keysString.at(key), std::nullopt);
    }
    EXPECT_EQ(record.keysString.at("ListEquipmentgun"), R"(["g7"])");
}

TEST_F(BackupStructTest, StoredValuesAreTakenAndGemPackFlagsAlwaysReadZero) {
    GameDatas::SetStageCurrent(7);
    GameDatas::SetGold(1234);
    // The flag is set to true on purpose, so the 0 expected below cannot come from the default.
    GameDatas::SetOwnGemShopItem(GemShopID::pack2, true);
    GameDatas::SetTimeSave("TimeAdsReward", engine::DateTime(2026, 1, 2, 3, 4, 5, engine::DateTimeKind::Utc));
    const BackupStruct record = Taken();
    EXPECT_EQ(record.keysInt.at("StageCurrent"), 7);
    EXPECT_EQ(record.keysInt.at("Gold"), 1234);
    EXPECT_EQ(record.keysInt.at("GetOwnGemShopItempack2"), 0) << "a restore offers the first bonus again";
    EXPECT_TRUE(record.keysString.at("TimeAdsReward").has_value());
    // The three maps in order, each in the order its keys were added.
    const std::string json = engine::ToJson(record);
    // rfind with position 0 can match only at the very start, so this is a prefix test: the
    // integer map comes first, opening with StageCurrent and then Gold.
    EXPECT_EQ(json.rfind(R"({"keysInt":{"StageCurrent":7,"Gold":1234,)", 0), 0u) << json.substr(0, 80);
    EXPECT_LT(json.find(R"("keysFloat":{})"), json.find(R"("keysString":{"TimePopBoardrate":null)"));
}

TEST_F(BackupStructTest, ARestoreReplacesTheWholeStateKeepsTheRegionAndTheLocalIdAndRepairs) {
    // The device says FR and the record says JP, so the check below can tell which of the two the
    // restore used.
    DeviceFacts::Current().region = [] { return "FR"; };
    const int stored = SpecialUpgrade::maxLevel();
    const int repaired = SpecialUpgrade::GetLevelUpgradedFromNextLevel(stored);
    ASSERT_NE(stored, repaired) << "the case must show whether the repair ran";
    // With flag 0 the repair must still run and lower or raise the stored level to the repaired
    // one; with flag 1 the level stays as recorded. The flag ends as 1 both ways.
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        // Clears what the previous pass restored, so each flag value starts from an empty store.
        SavePrefs::DeleteAll();
        BackupStruct record;
        record.keysInt = {{"StageCurrent", 9}, {"CountryCode", static_cast<int>(*ParseCountryCode("JP"))},
                          {"RepairedLevelSpecialUpgrade", flag},
                          {"LevelGeneralUpgradeselectTalentImediate", stored}};
        record.keysFloat = {{"VolumeMusic", 0.5f}};
        record.keysString = {{"PlayerName", "Ann"}, {"TimeAdsReward", std::nullopt}};
        // Gold, TimeAdsReward and LocalUserId are stored beforehand to show three outcomes: a key
        // the record lacks is wiped, a key recorded as null is wiped too, and the local id
        // survives although the record does not carry it.
        GameDatas::SetGold(500);
        SavePrefs::SetString("TimeAdsReward", "kept?");
        SavePrefs::SetString("LocalUserId", "0123456789abcdef0123456789abcdef");
        record.ForceData();
        EXPECT_EQ(GameDatas::StageCurrent(), 9);
        EXPECT_EQ(GameDatas::national(), *ParseCountryCode("JP")) << "the recorded country, not the device's";
        EXPECT_EQ(GameDatas::Gold(), 0) << "a key the record lacks is gone";
        EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 1.0f), 0.5f);
        EXPECT_EQ(GameDatas::playerName(), "Ann");
        EXPECT_EQ(SavePrefs::GetString("TimeAdsReward"), std::nullopt) << "null reads as never stored";
        EXPECT_EQ(SavePrefs::GetString("LocalUserId"), "0123456789abcdef0123456789abcdef");
        EXPECT_EQ(special.level(), flag ? stored : repaired);
        EXPECT_EQ(SavePrefs::GetInt("RepairedLevelSpecialUpgrade", 0), 1);
    }
}

TEST_F(BackupStructTest, ARestoreIsOneCommitInsideAndOutsideTheFrameLoop) {
    platform::testing::ScratchFolder dir;
    // Uses preferences on a real folder because the test counts commits. The folder is declared
    // first and so outlives the store.
    auto disk = platform::Preferences::Open(*platform::DataFolder::Open(dir.Path()));
    SavePrefs::SetStore(disk.get());
    BackupStruct record;
    record.keysInt = {{"StageCurrent", 3}, {"Gold", 9}, {"Gem", 4}};
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        disk->SetFrameLoop(loop);
        GameDatas::SetGold(1);
        // Flushes the setup write before the counter is read, so only the restore's own commit can
        // raise it.
        disk->Flush();
        const auto before = disk->LastHandOff();
        record.ForceData();
        // Inside the frame loop the frame is ended before the flush, so the restore has to stay
        // one commit across both steps.
        if (loop) disk->EndFrame();
        ASSERT_TRUE(disk->Flush());
        EXPECT_EQ(disk->LastHandOff(), before + 1) << "the wipe and every write in one commit";
        EXPECT_EQ(GameDatas::Gold(), 9);
        // Leaves loop mode so that the next pass, and the store's end, start from the same state.
        disk->SetFrameLoop(false);
    }
    // Puts the fixture's store back before disk goes out of scope; SavePrefs would otherwise keep
    // a dangling pointer.
    SavePrefs::SetStore(prefs.get());
}

TEST_F(BackupStructTest, OnlyARecordThatCarriesTheStageIsRestorable) {
    struct Case {
        const char* json;
        bool restorable;
    };
    // StageCurrent must be a whole number of at least 1 inside an object: "4", 0 and 4.5 are all
    // refused. The other maps may be missing, as the second case shows, but a date alone is not
    // enough.
    const Case cases[] = {
        {R"({"keysInt":{"StageCurrent":4},"keysFloat":{},"keysString":{"TimePopBoardrate":null}})", true},
        {R"({"keysInt":{"StageCurrent":1},"LastBackup":"2026-03-01T10:00:00+01:00"})", true},
        {R"({"LastBackup":"2026-03-01T10:00:00+01:00"})", false},
        {R"({"keysInt":{},"keysFloat":{},"keysString":{}})", false},
        {R"({"keysInt":{"StageCurrent":"4"}})", false},
        {R"({"keysInt":{"StageCurrent":0}})", false},
        {R"({"keysInt":{"StageCurrent":4.5}})", false},
        {R"({"keysInt":[4]})", false},
        {"[]", false},
        {"null", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(BackupStruct::Read(c.json).has_value(), c.restorable);
    }
}

}  // namespace
