// The kinds each family of tables comes in, by the name a table file gives in its "kind".
#include "core/tables/TableAssets.h"

#include "core/rewards/DroneGift.h"
#include "core/rewards/EquipmentGift.h"
#include "core/rewards/GemGift.h"
#include "core/rewards/GoldGift.h"
#include "core/rewards/HeroGift.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/drones/BatDataBase.h"
#include "core/tables/drones/CoronDatabase.h"
#include "core/tables/drones/CrazeDatabase.h"
#include "core/tables/drones/DroneCommingSoonDatabase.h"
#include "core/tables/drones/FronzyDatabase.h"
#include "core/tables/drones/TornadoDatabase.h"
#include "core/tables/heroes/AndorDatabase.h"
#include "core/tables/heroes/CowBoyDatabase.h"
#include "core/tables/heroes/FariousDatabase.h"
#include "core/tables/heroes/FidenDatabase.h"
#include "core/tables/heroes/GroveDatabase.h"
#include "core/tables/heroes/HadadDatabase.h"
#include "core/tables/heroes/KanikaDatabase.h"
#include "core/tables/heroes/RaphenDatabase.h"
#include "core/tables/heroes/SawberDatabase.h"
#include "core/tables/heroes/WoodieDatabase.h"
#include "core/tables/talents/AndorAttackDatabase.h"
#include "core/tables/talents/AxeDatabase.h"
#include "core/tables/talents/BlackHoleDatabase.h"
#include "core/tables/talents/BladeUltimateDatabase.h"
#include "core/tables/talents/BoosterExpDatabase.h"
#include "core/tables/talents/BracerDatabase.h"
#include "core/tables/talents/BreakLimitDatabase.h"
#include "core/tables/talents/BulletRainDatabase.h"
#include "core/tables/talents/BurnFidenDatabase.h"
#include "core/tables/talents/CannonDatabase.h"
#include "core/tables/talents/ChainSawDatabase.h"
#include "core/tables/talents/CircleLightningHadadDatabase.h"
#include "core/tables/talents/DrillSawberAttackDatabase.h"
#include "core/tables/talents/DrillShotDatabase.h"
#include "core/tables/talents/EarthquakeDatabase.h"
#include "core/tables/talents/EnergyCubeDatabase.h"
#include "core/tables/talents/EnergyDrinkDatabase.h"
#include "core/tables/talents/FariousAttackDatabase.h"
#include "core/tables/talents/FidenAttackDatabase.h"
#include "core/tables/talents/FunkySpikeDatabase.h"
#include "core/tables/talents/GroveAttackDatabase.h"
#include "core/tables/talents/GroveTurrentDatabase.h"
#include "core/tables/talents/HadadAttackDatabase.h"
#include "core/tables/talents/HealByTimeDataBase.h"
#include "core/tables/talents/HealDatabase.h"
#include "core/tables/talents/KanikaAttackDatabase.h"
#include "core/tables/talents/KanikaVortexLaserDatabase.h"
#include "core/tables/talents/LaserDatabase.h"
#include "core/tables/talents/LaserVortexDatabase.h"
#include "core/tables/talents/LightningDatabase.h"
#include "core/tables/talents/MagnetDatabase.h"
#include "core/tables/talents/MagneticDatabase.h"
#include "core/tables/talents/MinesDatabase.h"
#include "core/tables/talents/MissileDatabase.h"
#include "core/tables/talents/OilBottleDatabase.h"
#include "core/tables/talents/PenetratingDatabase.h"
#include "core/tables/talents/PercentageCritDatabase.h"
#include "core/tables/talents/PetDogDataBase.h"
#include "core/tables/talents/RaphenAttackDatabase.h"
#include "core/tables/talents/RocketDatabase.h"
#include "core/tables/talents/SawBladeDatabase.h"
#include "core/tables/talents/SawberAttackDatabase.h"
#include "core/tables/talents/SlashVortexDatabase.h"
#include "core/tables/talents/SuperCannonDatabase.h"
#include "core/tables/talents/VoBeoDatas.h"
#include "core/tables/talents/WoodieAttackDatabase.h"
#include "core/tables/upgrades/GeneralUpgradeKinds.h"
#include "core/tables/vehicles/VehicleBurnDatabase.h"
#include "core/tables/vehicles/VehicleDogDatabase.h"
#include "core/tables/vehicles/VehicleFreezeGunDatabase.h"
#include "core/tables/vehicles/VehicleHeadDogDataBase.h"
#include "core/tables/vehicles/VehicleHealDatabase.h"
#include "core/tables/vehicles/VehicleLightningDatabase.h"
#include "core/tables/vehicles/VehicleMachineGunDatabase.h"
#include "core/tables/vehicles/VehicleMagenetDatabase.h"
#include "core/tables/vehicles/VehicleNekoDataBase.h"
#include "core/tables/vehicles/VehicleShieldDatabase.h"
#include "menu/quests/QuestKinds.h"

#include <functional>
#include <map>

namespace {

// The keys are views, so a map owns no text and each name must outlive it. The names given in this
// file are string literals, which live for the whole run. Every maker of a family has the same
// signature and gives a pointer to the family, which is what lets one map hold makers of different
// classes.
template <typename Family>
using Makers = std::map<std::string_view, std::function<std::unique_ptr<Family>()>>;

// Pairs names with Kinds by position. For heroes, "AndorDatabase" gets the maker of AndorDatabase,
// then "CowBoyDatabase" that of CowBoyDatabase. Nothing compares the two lists: two names swapped
// in one list still compile and then give files the wrong class. There must be a name for each
// class, since the number of classes decides how many names are read. Add or remove a kind at the
// same place in both lists.
template <typename Family, typename... Kinds>
Makers<Family> MakersOf(std::initializer_list<std::string_view> names) {
    Makers<Family> makers;
    // The comma fold below runs from left to right with one emplace per class, and name moves on
    // once in each, which keeps the two lists in step. A name given twice would keep its first
    // maker, as emplace does not replace an entry. The lambda captures nothing and makes a new
    // object on every call; its conversion compiles only if the class is the family itself or
    // derives from it.
    auto name = names.begin();
    ((makers.emplace(*name++, [] { return std::unique_ptr<Family>(std::make_unique<Kinds>()); })), ...);
    return makers;
}

// Each successful call gives a separate object that the caller owns, still with its defaults;
// TableAssets::Read then fills it through ReadFields.
template <typename Family>
std::unique_ptr<Family> Make(const Makers<Family>& makers, std::string_view kind) {
    // Looks the view up directly, with no string built for it. The whole name must match, upper
    // and lower case included.
    const auto it = makers.find(kind);
    // An unlisted kind gives null without running a maker, and Read logs it with the table's name.
    // A file whose "kind" is absent or not a text ends here too: Read passes an empty kind for it,
    // and no family lists one.
    return it == makers.end() ? nullptr : it->second();
}

}  // namespace

// Making an object needs its full class, while TableAssets.h only declares the families, so the
// headers of the single kinds are needed here and not by everyone who loads a table. A new hero
// class needs its header, its place in the class list and its name in the list below it.
template <>
std::unique_ptr<HeroDatabase> TableKinds::Create<HeroDatabase>(std::string_view kind) {
    // Static, so the map is built by the first call for a hero and reused by the later ones. The
    // language makes sure it is built once even if two threads arrive here together.
    static const Makers<HeroDatabase> makers = MakersOf<HeroDatabase, AndorDatabase, CowBoyDatabase, FariousDatabase, FidenDatabase, GroveDatabase, HadadDatabase, KanikaDatabase, RaphenDatabase, SawberDatabase, WoodieDatabase>({
        "AndorDatabase",
        "CowBoyDatabase",
        "FariousDatabase",
        "FidenDatabase",
        "GroveDatabase",
        "HadadDatabase",
        "KanikaDatabase",
        "RaphenDatabase",
        "SawberDatabase",
        "WoodieDatabase"});
    return Make(makers, kind);
}

// A file must spell its kind exactly as it stands here: "BatDataBase" gives a BatDataBase, while
// "BatDatabase" gives null.
template <>
std::unique_ptr<DroneDatabase> TableKinds::Create<DroneDatabase>(std::string_view kind) {
    // The order of the rows means nothing to the lookup, since the map sorts by name.
    // CrazeDatabase may stand before CoronDatabase as long as both lists do it the same way.
    static const Makers<DroneDatabase> makers = MakersOf<DroneDatabase, BatDataBase, CrazeDatabase, CoronDatabase, FronzyDatabase, TornadoDatabase, DroneCommingSoonDatabase>({
        "BatDataBase",
        "CrazeDatabase",
        "CoronDatabase",
        "FronzyDatabase",
        "TornadoDatabase",
        "DroneCommingSoonDatabase"});
    return Make(makers, kind);
}

// VehicleDatabase::ReadFields writes through data without a null check, so the default constructor
// of a class listed here must leave data set, and set to that vehicle's own kind of VehicleData,
// before the file is read.
template <>
std::unique_ptr<VehicleDatabase> TableKinds::Create<VehicleDatabase>(std::string_view kind) {
    // The last two names end in "DataBase" and the other eight in "Database"; the text in a file
    // has to follow each one.
    static const Makers<VehicleDatabase> makers = MakersOf<VehicleDatabase, VehicleMachineGunDatabase, VehicleFreezeGunDatabase, VehicleLightningDatabase, VehicleBurnDatabase, VehicleShieldDatabase, VehicleHealDatabase, VehicleMagenetDatabase, VehicleDogDatabase, VehicleHeadDogDataBase, VehicleNekoDataBase>({
        "VehicleMachineGunDatabase",
        "VehicleFreezeGunDatabase",
        "VehicleLightningDatabase",
        "VehicleBurnDatabase",
        "VehicleShieldDatabase",
        "VehicleHealDatabase",
        "VehicleMagenetDatabase",
        "VehicleDogDatabase",
        "VehicleHeadDogDataBase",
        "VehicleNekoDataBase"});
    return Make(makers, kind);
}

// This family is its own single kind. The name is still looked up, so a text other than
// "EquipmentDatabase" gives null; there is no fallback to the one class.
template <>
std::unique_ptr<EquipmentDatabase> TableKinds::Create<EquipmentDatabase>(std::string_view kind) {
    // EquipmentDatabase stands twice among the template arguments: first as the type of pointer to
    // give back, then as the class to make.
    static const Makers<EquipmentDatabase> makers = MakersOf<EquipmentDatabase, EquipmentDatabase>({
        "EquipmentDatabase"});
    return Make(makers, kind);
}

// Whole names are compared, so a kind that begins like another is no trouble:
// "GeneralUpgradeDatabase_critX10" does not find the entry for "GeneralUpgradeDatabase_critX100",
// nor the other way round.
template <>
std::unique_ptr<GeneralUpgradeDatabase> TableKinds::Create<GeneralUpgradeDatabase>(std::string_view kind) {
    // After the underscore the first two names start with a capital and the rest with a small
    // letter. Renaming a class does not touch its text here; changing the text means changing the
    // "kind" of every file that uses it.
    static const Makers<GeneralUpgradeDatabase> makers = MakersOf<GeneralUpgradeDatabase, GeneralUpgradeDatabase_InscreaseDamage, GeneralUpgradeDatabase_InscreaseHp, GeneralUpgradeDatabase_decreaseDamageCollisionWithEnemy, GeneralUpgradeDatabase_decreaseDamageBoss, GeneralUpgradeDatabase_increaseHealItem, GeneralUpgradeDatabase_increasePowerPet, GeneralUpgradeDatabase_increaseBombItem, GeneralUpgradeDatabase_increaseBaseDamageSpirit, GeneralUpgradeDatabase_decreaseDamageRangeEnemy, GeneralUpgradeDatabase_increaseSkillDamageSpirit, GeneralUpgradeDatabase_increasePowerHpEquipment, GeneralUpgradeDatabase_increasePowerDamageEquipment, GeneralUpgradeDatabase_selectTalentImediate, GeneralUpgradeDatabase_summonSpecialEnemy, GeneralUpgradeDatabase_immortalOnLowHeal, GeneralUpgradeDatabase_spawnAncientCoinOnKillEnemy, GeneralUpgradeDatabase_healOnSelectTalent, GeneralUpgradeDatabase_spawnGoldOnKillEnemy, GeneralUpgradeDatabase_critX10, GeneralUpgradeDatabase_spawnEquipmentOnKillBoss, GeneralUpgradeDatabase_critX100, GeneralUpgradeDatabase_spawnGemOnKillEnemy, GeneralUpgradeDatabase_missBulletEnemy, GeneralUpgradeDatabase_increaseDamageOnBoss, GeneralUpgradeDatabase_spawnEquipmentOnKillBox>({
        "GeneralUpgradeDatabase_InscreaseDamage",
        "GeneralUpgradeDatabase_InscreaseHp",
        "GeneralUpgradeDatabase_decreaseDamageCollisionWithEnemy",
        "GeneralUpgradeDatabase_decreaseDamageBoss",
        "GeneralUpgradeDatabase_increaseHealItem",
        "GeneralUpgradeDatabase_increasePowerPet",
        "GeneralUpgradeDatabase_increaseBombItem",
        "GeneralUpgradeDatabase_increaseBaseDamageSpirit",
        "GeneralUpgradeDatabase_decreaseDamageRangeEnemy",
        "GeneralUpgradeDatabase_increaseSkillDamageSpirit",
        "GeneralUpgradeDatabase_increasePowerHpEquipment",
        "GeneralUpgradeDatabase_increasePowerDamageEquipment",
        "GeneralUpgradeDatabase_selectTalentImediate",
        "GeneralUpgradeDatabase_summonSpecialEnemy",
        "GeneralUpgradeDatabase_immortalOnLowHeal",
        "GeneralUpgradeDatabase_spawnAncientCoinOnKillEnemy",
        "GeneralUpgradeDatabase_healOnSelectTalent",
        "GeneralUpgradeDatabase_spawnGoldOnKillEnemy",
        "GeneralUpgradeDatabase_critX10",
        "GeneralUpgradeDatabase_spawnEquipmentOnKillBoss",
        "GeneralUpgradeDatabase_critX100",
        "GeneralUpgradeDatabase_spawnGemOnKillEnemy",
        "GeneralUpgradeDatabase_missBulletEnemy",
        "GeneralUpgradeDatabase_increaseDamageOnBoss",
        "GeneralUpgradeDatabase_spawnEquipmentOnKillBox"});
    return Make(makers, kind);
}

// The kind chooses only the class. Which talent the table stands for is the separate field
// "talentID", read by TalentDatabase::ReadFields, and nothing here checks that the two agree. The
// class decides which override of GetTalentDescribe runs, the field which text and stored state
// are used.
template <>
std::unique_ptr<TalentDatabase> TableKinds::Create<TalentDatabase>(std::string_view kind) {
    // Some names differ by little: "MagneticDatabase" and "MagnetDatabase" are two kinds, and
    // "VoBeoDatas" lacks the usual ending. When changing this long pair of lists, count along
    // both; the third class, OilBottleDatabase, must meet the third name.
    static const Makers<TalentDatabase> makers = MakersOf<TalentDatabase, MagneticDatabase, SawBladeDatabase, OilBottleDatabase, LightningDatabase, CannonDatabase, SuperCannonDatabase, MagnetDatabase, HealDatabase, ChainSawDatabase, SlashVortexDatabase, AxeDatabase, BlackHoleDatabase, BracerDatabase, DrillShotDatabase, EnergyCubeDatabase, EnergyDrinkDatabase, MinesDatabase, RocketDatabase, LaserDatabase, LaserVortexDatabase, MissileDatabase, EarthquakeDatabase, PenetratingDatabase, RaphenAttackDatabase, AndorAttackDatabase, WoodieAttackDatabase, FidenAttackDatabase, HadadAttackDatabase, SawberAttackDatabase, BladeUltimateDatabase, BulletRainDatabase, BurnFidenDatabase, CircleLightningHadadDatabase, DrillSawberAttackDatabase, KanikaAttackDatabase, KanikaVortexLaserDatabase, PercentageCritDatabase, BoosterExpDatabase, GroveAttackDatabase, GroveTurrentDatabase, PetDogDataBase, VoBeoDatas, BreakLimitDatabase, HealByTimeDataBase, FunkySpikeDatabase, FariousAttackDatabase>({
        "MagneticDatabase",
        "SawBladeDatabase",
        "OilBottleDatabase",
        "LightningDatabase",
        "CannonDatabase",
        "SuperCannonDatabase",
        "MagnetDatabase",
        "HealDatabase",
        "ChainSawDatabase",
        "SlashVortexDatabase",
        "AxeDatabase",
        "BlackHoleDatabase",
        "BracerDatabase",
        "DrillShotDatabase",
        "EnergyCubeDatabase",
        "EnergyDrinkDatabase",
        "MinesDatabase",
        "RocketDatabase",
        "LaserDatabase",
        "LaserVortexDatabase",
        "MissileDatabase",
        "EarthquakeDatabase",
        "PenetratingDatabase",
        "RaphenAttackDatabase",
        "AndorAttackDatabase",
        "WoodieAttackDatabase",
        "FidenAttackDatabase",
        "HadadAttackDatabase",
        "SawberAttackDatabase",
        "BladeUltimateDatabase",
        "BulletRainDatabase",
        "BurnFidenDatabase",
        "CircleLightningHadadDatabase",
        "DrillSawberAttackDatabase",
        "KanikaAttackDatabase",
        "KanikaVortexLaserDatabase",
        "PercentageCritDatabase",
        "BoosterExpDatabase",
        "GroveAttackDatabase",
        "GroveTurrentDatabase",
        "PetDogDataBase",
        "VoBeoDatas",
        "BreakLimitDatabase",
        "HealByTimeDataBase",
        "FunkySpikeDatabase",
        "FariousAttackDatabase"});
    return Make(makers, kind);
}

// The object is later destroyed through a pointer to its family, so a family with derived kinds
// needs a virtual destructor, as TalentDatabase and VehicleDatabase have.
template <>
std::unique_ptr<Gift> TableKinds::Create<Gift>(std::string_view kind) {
    // These texts are part of the data format: a gift file names one of them, not the class, and
    // the class is found only through its row.
    static const Makers<Gift> makers = MakersOf<Gift, GoldGift, GemGift, HeroGift, DroneGift, EquipmentGift>({
        "GoldGift",
        "GemGift",
        "HeroGift",
        "DroneGift",
        "EquipmentGift"});
    return Make(makers, kind);
}

// The quest classes come in through one header, menu/quests/QuestKinds.h, where heroes, drones and
// vehicles have one for each class. A new quest kind still needs its entry in both lists below.
template <>
std::unique_ptr<QuestData> TableKinds::Create<QuestData>(std::string_view kind) {
    static const Makers<QuestData> makers = MakersOf<QuestData, QuestKillEnemiesData, QuestWinStageData, QuestWinContinuousStageData, QuestEarnNewStarData, QuestEarnCrystalData, QuestUseCrystalData, QuestCompleteAllData, QuestLoginData, QuestUseItemData, Quest3StarStageData, QuestOwnDroneData, QuestOwnHeroData, QuestOwnEquipmentData, QuestReachLevelHeroData, QuestReachLevelVehicleData>({
        "QuestKillEnemiesData",
        "QuestWinStageData",
        "QuestWinContinuousStageData",
        "QuestEarnNewStarData",
        "QuestEarnCrystalData",
        "QuestUseCrystalData",
        "QuestCompleteAllData",
        "QuestLoginData",
        "QuestUseItemData",
        "Quest3StarStageData",
        "QuestOwnDroneData",
        "QuestOwnHeroData",
        "QuestOwnEquipmentData",
        "QuestReachLevelHeroData",
        "QuestReachLevelVehicleData"});
    return Make(makers, kind);
}
