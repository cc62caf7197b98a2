#pragma once
// The registry of the content, the asset "ResourcesData" (content/tables/ResourcesData.json):
// every table the game looks up by identifier, the stage maps (their number is the number of
// stages), the stages' spawn records and victory rewards, those of the arena and the hero trial,
// and the quests. Lists are in the designers' order, which is also the order lists are shown and
// walked in; the spawn records and victory rewards go by stage, entry 0 for stage 1.
//
// The tables are assets too and never unload, so the lists hold plain pointers to them. An
// empty entry is skipped by every lookup.
#include "core/state/GameEnums.h"
#include "core/tables/TableReader.h"
#include "engine/assets/Resources.h"

#include <vector>

class DroneDatabase;
class EquipmentDatabase;
class GeneralUpgradeDatabase;
class HeroDatabase;
class QuestData;
class TalentDatabase;
class VehicleDatabase;
struct DataSpawnEnemies;
struct MapDatabase;
struct VictoryReward;

class ResourcesData {
public:
    std::vector<TalentDatabase*> talentDatabases;
    std::vector<DataSpawnEnemies*> dataSpawnEnemies;
    std::vector<DataSpawnEnemies*> dataSpawnEnemiesArena;
    std::vector<DataSpawnEnemies*> dataSpawnEnemiesTryHero;
    std::vector<HeroDatabase*> heroDatabases;
    std::vector<EquipmentDatabase*> equipmentDatabases;
    std::vector<VictoryReward*> victoryRewards;
    std::vector<MapDatabase*> mapDatabases;
    std::vector<QuestData*> questDatas;
    std::vector<DroneDatabase*> droneDatabases;
    std::vector<VehicleDatabase*> vehicleDatabases;
    std::vector<GeneralUpgradeDatabase*> generalUpgradeDatabases;

    // The registry, read from the content on first use; null (logged) when the content has none.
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

    // By position: the stage's entry. A stage the content has no entry for gives null, logged.
    static DataSpawnEnemies* GetDataSpawnEnemies(int stage);
    static VictoryReward* GetVictoryReward(int stage);
    // The first entry; null when the list is empty.
    static DataSpawnEnemies* GetDataSpawnEnemiesArena();
    static DataSpawnEnemies* GetDataSpawnEnemiesTryHero();

    // The lists themselves; empty without a registry.
    static const std::vector<HeroDatabase*>& GetHeroDatabases();
    static const std::vector<DroneDatabase*>& GetDroneDatabases();
    static const std::vector<VehicleDatabase*>& GetVehicleDatabases();
    static const std::vector<EquipmentDatabase*>& GetEquipmentDatabases();
    static const std::vector<TalentDatabase*>& GetTalentDatabases();
    static const std::vector<GeneralUpgradeDatabase*>& GetGeneralUpgradeDatabases();
    static const std::vector<MapDatabase*>& GetMapDatabases();
    static const std::vector<QuestData*>& GetQuestDatas();

    // A designers' tool: numbers the hero tables by their place in the list, from 1.
    void ApplyHeroes();

    // Each list names its tables by their asset names. A table that does not load is left out of
    // the lists looked up by identifier and left empty in those that go by stage, so the stages
    // after it keep their places.
    void ReadFields(const TableReader& in);
};
