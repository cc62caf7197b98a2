/*
 * Loads the registry of content tables once and answers lookups in it. ReadFields turns each list
 * of asset names into table pointers, and Instance stores the result so that later calls share it.
 * The static getters all go through Instance, so the first of them may trigger the read, and
 * without a registry they give null or an empty list. Lookups come in two kinds: by a table's own
 * identifier, through FirstOf, and by position, through AtStage.
 */
#include "core/tables/ResourcesData.h"

#include "core/rewards/VictoryReward.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/MapDatabase.h"
#include "core/tables/TalentDatabase.h"
#include "core/tables/VehicleDatabase.h"
#include "core/tables/TableAssets.h"
#include "core/tables/spawns/DataSpawnEnemies.h"
#include "menu/quests/QuestData.h"
#include "engine/log/Log.h"

#include <string>

namespace {

constexpr const char* kName = "ResourcesData";

// One linear search for every kind of table, with the identifier field passed as a member pointer.
// If two tables share an identifier, the earlier in the list wins and the later is never returned.
template <typename Table, typename Key, typename Id>
Table* FirstOf(const std::vector<Table*>& list, Key key, Id id) {
    for (Table* table : list) {
        if (table && table->*key == id) return table;
    }
    return nullptr;
}

template <typename Table>
const std::vector<Table*>& ListOf(std::vector<Table*> ResourcesData::*list) {
    // The getters return references, so the list given without a registry must outlive the call;
    // there is one such list per table type.
    static const std::vector<Table*> empty;
    const ResourcesData* registry = ResourcesData::Instance();
    return registry ? registry->*list : empty;
}

// Positional lists are read by stage, so their missing entries hold their place.
template <typename Table>
void ReadList(const TableReader& in, std::string_view key, std::vector<Table*>& out, bool keepPlaces) {
    std::vector<std::string> names;
    in.Read(key, names);
    // Reading again replaces the list instead of adding to it.
    out.clear();
    for (const std::string& name : names) {
        Table* table = TableAssets::Load<Table>(name);
        // If b of the names a, b, c does not load, the list becomes a, c, or a, null, c with
        // keepPlaces.
        if (table || keepPlaces) out.push_back(table);
    }
}

template <typename Table>
Table* AtStage(const std::vector<Table*> ResourcesData::*list, int stage, const char* what) {
    const ResourcesData* registry = ResourcesData::Instance();
    if (!registry) return nullptr;
    const std::vector<Table*>& entries = registry->*list;
    // Stage 3 reads entry 2. The range is tested before the entry is touched, so stage 0 or a
    // stage past the end never indexes the list.
    if (stage < 1 || stage > static_cast<int>(entries.size()) || !entries[static_cast<std::size_t>(stage) - 1]) {
        // The first argument is the once-only key, such as "spawn record7", so each missing stage
        // is reported separately for each kind of entry.
        engine::LogErrorOnce(std::string(what) + std::to_string(stage), "ResourcesData: no {} for stage {}", what, stage);
        return nullptr;
    }
    return entries[static_cast<std::size_t>(stage) - 1];
}

template <typename Table>
Table* FirstEntry(const std::vector<Table*> ResourcesData::*list) {
    const ResourcesData* registry = ResourcesData::Instance();
    // Entries after the first are ignored by this lookup.
    return registry && !(registry->*list).empty() ? (registry->*list).front() : nullptr;
}

}  // namespace

ResourcesData* ResourcesData::Instance() {
    // A registry already stored is used as it is, so the content is read here only when there is
    // none.
    if (engine::Resources::Contains<ResourcesData>(kName)) return engine::Resources::Load<ResourcesData>(kName);
    std::unique_ptr<ResourcesData> read = TableAssets::Read<ResourcesData>(kName);
    if (!read) return nullptr;
    // The address returned is that of the stored object, not of the local one just moved from. It
    // is stored only after the read has finished, so code that runs during the read does not find
    // it under kName yet.
    return &engine::Resources::Add(kName, std::move(*read));
}

engine::ResourceRequest<ResourcesData> ResourcesData::LoadInstanceAsync() {
    return engine::Resources::LoadAsync<ResourcesData>(kName);
}

HeroDatabase* ResourcesData::GetHeroDatabase(HeroID id) {
    return FirstOf(GetHeroDatabases(), &HeroDatabase::heroID, id);
}
DroneDatabase* ResourcesData::GetDroneDatabase(DroneID id) {
    return FirstOf(GetDroneDatabases(), &DroneDatabase::droneID, id);
}
VehicleDatabase* ResourcesData::GetVehicleDatabase(VehicleID id) {
    return FirstOf(GetVehicleDatabases(), &VehicleDatabase::vehicleID, id);
}
EquipmentDatabase* ResourcesData::GetEquipmentDatabase(EquipmentID id) {
    return FirstOf(GetEquipmentDatabases(), &EquipmentDatabase::equipmentID, id);
}
TalentDatabase* ResourcesData::GetTalentDatabase(TalentID id) {
    return FirstOf(GetTalentDatabases(), &TalentDatabase::talentID, id);
}
GeneralUpgradeDatabase* ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID id) {
    return FirstOf(GetGeneralUpgradeDatabases(), &GeneralUpgradeDatabase::upgradeID, id);
}
// Goes by the map's own stage field, not its position, so the maps may be listed in any order.
MapDatabase* ResourcesData::GetMapDatabase(int stage) { return FirstOf(GetMapDatabases(), &MapDatabase::stage, stage); }

const std::vector<HeroDatabase*>& ResourcesData::GetHeroDatabases() { return ListOf(&ResourcesData::heroDatabases); }
const std::vector<DroneDatabase*>& ResourcesData::GetDroneDatabases() { return ListOf(&ResourcesData::droneDatabases); }
const std::vector<VehicleDatabase*>& ResourcesData::GetVehicleDatabases() {
    return ListOf(&ResourcesData::vehicleDatabases);
}
const std::vector<EquipmentDatabase*>& ResourcesData::GetEquipmentDatabases() {
    return ListOf(&ResourcesData::equipmentDatabases);
}
const std::vector<TalentDatabase*>& ResourcesData::GetTalentDatabases() {
    return ListOf(&ResourcesData::talentDatabases);
}
const std::vector<GeneralUpgradeDatabase*>& ResourcesData::GetGeneralUpgradeDatabases() {
    return ListOf(&ResourcesData::generalUpgradeDatabases);
}
const std::vector<MapDatabase*>& ResourcesData::GetMapDatabases() { return ListOf(&ResourcesData::mapDatabases); }
const std::vector<QuestData*>& ResourcesData::GetQuestDatas() { return ListOf(&ResourcesData::questDatas); }

DataSpawnEnemies* ResourcesData::GetDataSpawnEnemies(int stage) {
    return AtStage(&ResourcesData::dataSpawnEnemies, stage, "spawn record");
}
VictoryReward* ResourcesData::GetVictoryReward(int stage) {
    return AtStage(&ResourcesData::victoryRewards, stage, "victory reward");
}
DataSpawnEnemies* ResourcesData::GetDataSpawnEnemiesArena() { return FirstEntry(&ResourcesData::dataSpawnEnemiesArena); }
DataSpawnEnemies* ResourcesData::GetDataSpawnEnemiesTryHero() {
    return FirstEntry(&ResourcesData::dataSpawnEnemiesTryHero);
}

void ResourcesData::ApplyHeroes() {
    for (std::size_t i = 0; i < heroDatabases.size(); ++i) {
        // Writes into the shared tables themselves, so whoever holds a pointer to a hero's table
        // sees the new number. An empty entry still uses up its number: the third entry gets 3
        // even if the second is empty.
        if (heroDatabases[i]) heroDatabases[i]->order = static_cast<int>(i) + 1;
    }
}

void ResourcesData::ReadFields(const TableReader& in) {
    ReadList(in, "talentDatabases", talentDatabases, false);
    // The flag must match how the list is looked up. Were it false here and stage 2's record
    // failed to load, stage 3's would slide into entry 1 and be returned for stage 2.
    ReadList(in, "dataSpawnEnemies", dataSpawnEnemies, true);
    ReadList(in, "dataSpawnEnemiesArena", dataSpawnEnemiesArena, false);
    ReadList(in, "dataSpawnEnemiesTryHero", dataSpawnEnemiesTryHero, false);
    ReadList(in, "heroDatabases", heroDatabases, false);
    ReadList(in, "equipmentDatabases", equipmentDatabases, false);
    ReadList(in, "victoryRewards", victoryRewards, true);
    // Places need not be kept, as maps are found by their stage field; a map that does not load
    // does make the list, and so the count of stages, shorter.
    ReadList(in, "mapDatabases", mapDatabases, false);
    ReadList(in, "droneDatabases", droneDatabases, false);
    ReadList(in, "vehicleDatabases", vehicleDatabases, false);
    ReadList(in, "generalUpgradeDatabases", generalUpgradeDatabases, false);
    ReadList(in, "questDatas", questDatas, false);
}
