#pragma once
// The registry of the content tables, the asset "ResourcesData": every table the game looks up
// by identifier, and the stage maps, whose number is the number of stages. Lists are in the
// designers' order, which is also the order lists are shown and walked in.
//
// The tables are assets too and never unload, so the lists hold plain pointers to them; an empty
// entry is skipped by every lookup.
#include "core/state/GameEnums.h"
#include "engine/assets/Resources.h"

#include <vector>

class DroneDatabase;
class EquipmentDatabase;
class GeneralUpgradeDatabase;
class HeroDatabase;
class TalentDatabase;
class VehicleDatabase;
struct MapDatabase;

class ResourcesData {
public:
    std::vector<TalentDatabase*> talentDatabases;
    std::vector<HeroDatabase*> heroDatabases;
    std::vector<EquipmentDatabase*> equipmentDatabases;
    std::vector<MapDatabase*> mapDatabases;
    std::vector<DroneDatabase*> droneDatabases;
    std::vector<VehicleDatabase*> vehicleDatabases;
    std::vector<GeneralUpgradeDatabase*> generalUpgradeDatabases;

    // The registry, or null (logged once) when the content has none.
    static ResourcesData* Instance();
    static engine::ResourceRequest<ResourcesData> LoadInstanceAsync();

    // The first table of the list whose identifier matches; null when none does.
    static HeroDatabase* GetHeroDatabase(HeroID id);
    static DroneDatabase* GetDroneDatabase(DroneID id);
    static VehicleDatabase* GetVehicleDatabase(VehicleID id);
    static EquipmentDatabase* GetEquipmentDatabase(EquipmentID id);
    static TalentDatabase* GetTalentDatabase(TalentID id);
    static GeneralUpgradeDatabase* GetGeneralUpgradeDatabase(GeneralUpgradeID id);
    static MapDatabase* GetMapDatabase(int stage);

    // The lists themselves; empty without a registry.
    static const std::vector<HeroDatabase*>& GetHeroDatabases();
    static const std::vector<DroneDatabase*>& GetDroneDatabases();
    static const std::vector<VehicleDatabase*>& GetVehicleDatabases();
    static const std::vector<EquipmentDatabase*>& GetEquipmentDatabases();
    static const std::vector<TalentDatabase*>& GetTalentDatabases();
    static const std::vector<GeneralUpgradeDatabase*>& GetGeneralUpgradeDatabases();
    static const std::vector<MapDatabase*>& GetMapDatabases();

    // A designers' tool: numbers the hero tables by their place in the list, from 1.
    void ApplyHeroes();
};
