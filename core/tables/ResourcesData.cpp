#include "core/tables/ResourcesData.h"

#include "core/tables/DroneDatabase.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/MapDatabase.h"
#include "core/tables/TalentDatabase.h"
#include "core/tables/VehicleDatabase.h"

namespace {

constexpr const char* kName = "ResourcesData";

template <typename Table, typename Key, typename Id>
Table* FirstOf(const std::vector<Table*>& list, Key key, Id id) {
    for (Table* table : list) {
        if (table && table->*key == id) return table;
    }
    return nullptr;
}

template <typename Table>
const std::vector<Table*>& ListOf(std::vector<Table*> ResourcesData::*list) {
    static const std::vector<Table*> empty;
    const ResourcesData* registry = ResourcesData::Instance();
    return registry ? registry->*list : empty;
}

}  // namespace

ResourcesData* ResourcesData::Instance() { return engine::Resources::Load<ResourcesData>(kName); }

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

void ResourcesData::ApplyHeroes() {
    for (std::size_t i = 0; i < heroDatabases.size(); ++i) {
        if (heroDatabases[i]) heroDatabases[i]->order = static_cast<int>(i) + 1;
    }
}
