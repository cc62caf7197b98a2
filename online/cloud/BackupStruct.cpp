/*
 * Copies the player's saved progress into a record and writes such a record back. LoadData builds
 * the list of keys from the game's tables and fills in the stored values; Read turns JSON into a
 * record and turns away one without a valid stage; ForceData replaces the whole local store with
 * the record. Because that replacement starts with a wipe, a key the collectors do not list is
 * lost on a restore. Read's check therefore belongs before ForceData.
 */
#include "online/cloud/BackupStruct.h"

#include "core/state/CountryCode.h"
#include "core/state/DeviceFacts.h"
#include "core/state/GameEnums.h"
#include "core/state/SavePrefs.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TalentDatabase.h"
#include "core/tables/VehicleDatabase.h"
#include "core/tables/upgrades/GeneralUpgradeRepair.h"
#include "menu/quests/QuestData.h"
#include "core/state/GameDatas.h"
#include "engine/text/Format.h"

namespace {

// These counts bound loops that cast 0 to n-1 to the enum named beside them. When an enum gains a
// value its count must rise too, or the keys of the new value stay out of the backup.
constexpr int kZones = 20;
constexpr int kTutorials = 4;  // TutorialID
constexpr int kBoards = 6;     // BoardID
constexpr int kGemPacks = 6;   // GemShopID
// The device's own generated id (kept by LocalUser when the device gives none).
constexpr const char* kLocalUserId = "LocalUserId";

// These filters are shared by the number and text collectors, so both leave out the same entries.
// Null tables fail them too, so the loops need no check of their own.
bool ListedHero(const HeroDatabase* t) { return t && t->heroID != HeroID::none && !t->commingSoon; }
bool ListedDrone(const DroneDatabase* t) {
    return t && t->droneID != DroneID::none && t->droneID != DroneID::comingSoon;
}
bool ListedEquipment(const EquipmentDatabase* t) { return t && t->equipmentID != EquipmentID::none; }
bool ListedVehicle(const VehicleDatabase* t) { return t && t->vehicleID != VehicleID::none && !t->comingSoon; }

// Lists each number key with the value it has when nothing is stored; LoadData uses that as its
// fallback. The names must match the keys the game saves under, letter for letter, or the backup
// carries the default instead of the player's value.
void CollectIntKeys(nlohmann::ordered_map<std::string, int>& keys) {
    // emplace takes the value as an rvalue, hence the copy made by int{value}. A key that is
    // already there keeps its first value.
    auto add = [&keys](std::string key, int value) { keys.emplace(key, int{value}); };
    // The fallback for a player with no stored country: the device's region, or none when it can't
    // be parsed.
    const int region = static_cast<int>(ParseCountryCode(DeviceFacts::Region()).value_or(CountryCode::none));
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, int>>{
             {"StageCurrent", 1}, {"Gold", 0}, {"Gem", 0}, {"AncientCoin", 0}, {"Graphic", 3}, {"PlayerLevel", 1},
             {"PlayerExp", 0}, {"UiGamePlayAnchorLeft", 0}, {"DayClaimDailyGift1", 1}, {"HeroSelected", 1},
             {"DroneSelected", 0}, {"IsVibration", 1}, {"IsVoice", 1}, {"CountReborn", 0},
             {"AdsRewardGoldStore", 0}, {"AdsRewardGemStore", 0}, {"IndexAdsReward", 1}, {"CountryCode", region},
             {"LevelGeneralUpgrade", 1}, {"NodeGeneralUpgrade", 0}, {"LevelSpecialUpgrade", 1},
             {"RepairedLevelSpecialUpgrade", 0}})
        add(key, value);
    for (const GeneralUpgradeDatabase* t : ResourcesData::GetGeneralUpgradeDatabases())
        if (t) add(engine::Format("LevelGeneralUpgrade{0}", ToName(t->upgradeID)), 0);
    for (int step = 0; step < kTutorials; ++step)
        add(engine::Format("ClearTutorial{0}", ToName(static_cast<TutorialID>(step))), 0);
    for (int zone = 1; zone <= kZones; ++zone) add(engine::Format("ClaimedZone{0}", zone), 0);
    const int stages = static_cast<int>(ResourcesData::GetMapDatabases().size());
    // Follows the map tables, so a new stage is covered without a change here, unlike the zones,
    // which have a fixed count.
    for (int stage = 1; stage <= stages; ++stage) add(engine::Format("StarStage{0}", stage), 0);
    for (int board = 0; board < kBoards; ++board) {
        const std::string name = ToName(static_cast<BoardID>(board));
        add("ActivateBoard" + name, 1);
        add("CountPopBoard" + name, 0);
    }
    for (const HeroDatabase* t : ResourcesData::GetHeroDatabases()) {
        if (!ListedHero(t)) continue;
        const std::string hero = ToName(t->heroID);
        add("LevelHero" + hero, 1);
        add("RankHero" + hero, 1);
        add("UnlockedHero" + hero, 0);
        // The pattern takes its arguments in swapped order: {0} is the hero and {1} the skill, so
        // skill 2 gives "LevelSkill2Hero" followed by the hero's name.
        for (int skill = 1; skill <= 3; ++skill) add(engine::Format("LevelSkill{1}Hero{0}", hero, skill), 0);
    }
    for (const DroneDatabase* t : ResourcesData::GetDroneDatabases()) {
        if (!ListedDrone(t)) continue;
        const std::string drone = ToName(t->droneID);
        add("UnlockedDrone" + drone, 0);
        add("LevelDrone" + drone, 1);
    }
    for (const TalentDatabase* t : ResourcesData::GetTalentDatabases())
        if (t) add("FirstAppear" + ToName(t->talentID), 0);
    for (const EquipmentDatabase* t : ResourcesData::GetEquipmentDatabases()) {
        if (!ListedEquipment(t)) continue;
        const std::string kind = ToName(t->equipmentID);
        // Only items the player has now are listed, each with its own level, rank and use. The
        // matching ListEquipment text comes from CollectStringKeys, and a restore needs both.
        for (const std::string& id : GameDatas::GetEquipments(t->equipmentID)) {
            add("LevelEquipment" + kind + id, 1);
            add("RankEquipment" + kind + id, 1);
            add("UsedEquipment" + kind + id, -1);
        }
    }
    for (const VehicleDatabase* t : ResourcesData::GetVehicleDatabases())
        if (ListedVehicle(t)) add("LevelVehicle" + ToName(t->vehicleID), 1);
    for (const QuestData* q : ResourcesData::GetQuestDatas()) {
        if (!q) continue;
        // Type and name together form the key, and the DateTimeTarget keys below are built the
        // same way, so renaming a quest cuts it off from its stored progress.
        const std::string quest = ToName(q->questType) + q->name;
        add("ClaimedQuest" + quest, 0);
        add("ClaimedByAdsQuest" + quest, 0);
    }
    for (const auto& [counter, value] : std::initializer_list<std::pair<const char*, int>>{
             {"CountStageWinQuest", 0}, {"CountUseItemQuest", 0}, {"CountEarnCrystalQuest", 0},
             {"CountEarnNewStarQuest", 0}, {"CountKillEnemiesQuest", 0}, {"CountLoginQuest", 1},
             {"CountUseCrystalQuest", 0}, {"CountWinContinuousStageQuest", 0}, {"CountCompleteAllQuest", 0}})
        add(counter, value);
}

// Text keys have no default: null stands for a key that was never stored, and ForceData leaves
// such a key absent.
void CollectStringKeys(nlohmann::ordered_map<std::string, std::optional<std::string>>& keys) {
    auto add = [&keys](std::string key) { keys.emplace(std::move(key), std::nullopt); };
    for (int board = 0; board < kBoards; ++board) add("TimePopBoard" + ToName(static_cast<BoardID>(board)));
    for (const char* key :
         {"TimeTargetDailyGift", "TimeChangeDroneSale", "TimeGetAdsChestNormal", "TimeLifeBoxReserve", "TimeAdsReward"})
        add(key);
    for (const HeroDatabase* t : ResourcesData::GetHeroDatabases())
        if (ListedHero(t)) add("HeroesTeam" + ToName(t->heroID));
    for (const EquipmentDatabase* t : ResourcesData::GetEquipmentDatabases())
        if (ListedEquipment(t)) add("ListEquipment" + ToName(t->equipmentID));
    for (const QuestData* q : ResourcesData::GetQuestDatas())
        if (q) add("DateTimeTarget" + ToName(q->questType) + q->name);
}

}  // namespace

void BackupStruct::LoadData() {
    // Emptied first because emplace does not overwrite: in a record used before, an old value
    // would stay and serve as the fallback for a key no longer stored.
    keysInt.clear();
    keysFloat.clear();
    keysString.clear();
    CollectIntKeys(keysInt);
    // The value goes in as the fallback and comes out as the stored number. Gold starts as 0 and
    // becomes 250 if 250 is stored, or stays 0 if nothing is.
    for (auto& [key, value] : keysInt) value = SavePrefs::GetInt(key, value);
    // No float is collected: the volumes stay the device's own.
    CollectStringKeys(keysString);
    for (auto& [key, value] : keysString) value = SavePrefs::GetString(key);
    // Added after the numbers were read, so they always carry 0: a restore offers the gem packs'
    // first bonus again.
    for (int pack = 0; pack < kGemPacks; ++pack)
        keysInt.emplace("GetOwnGemShopItem" + ToName(static_cast<GemShopID>(pack)), int{0});
}

// Replaces the store rather than merging into it: whatever the record does not name is gone
// afterwards, apart from the local user id. The single commit keeps the wipe and the writes
// together.
void BackupStruct::ForceData() const {
    SavePrefs::InOneCommit([this] {
        // Without an install id the player's id is this generated one; losing it would part the
        // player from the backup just restored, their profile and their claimed codes.
        const std::optional<std::string> localUserId = SavePrefs::GetString(kLocalUserId);
        SavePrefs::DeleteAll();
        for (const auto& [key, value] : keysInt) SavePrefs::SetInt(key, value);
        for (const auto& [key, value] : keysFloat) SavePrefs::SetFloat(key, value);
        // A null entry stays absent, as a key never stored.
        for (const auto& [key, value] : keysString)
            if (value) SavePrefs::SetString(key, *value);
        // Written after the record's texts, so this device's id wins even if the record carries
        // one under the same key.
        if (localUserId) SavePrefs::SetString(kLocalUserId, *localUserId);
        // Has to run after the numbers are back, since it works on the restored upgrade levels and
        // not on the wiped store.
        GeneralUpgradeRepair::Repair();
    });
}

// LoadData always writes StageCurrent, with 1 as its fallback, so its absence marks JSON that is
// no usable backup. An empty object or a stage of 0 gives nullopt, and a stage of 1 passes. No
// other key is checked here.
std::optional<BackupStruct> BackupStruct::Read(std::string_view json) {
    std::optional<BackupStruct> record = engine::FromJson<BackupStruct>(json);
    if (!record) return std::nullopt;
    const auto stage = record->keysInt.find("StageCurrent");
    // A stage of the wrong type reads as 0.
    if (stage == record->keysInt.end() || stage->second < 1) return std::nullopt;
    return record;
}
