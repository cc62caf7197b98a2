#pragma once
// The game's identifiers. Their NAMES stand inside stored keys ("LevelHero{0}" with hero3 is
// LevelHerohero3), so a value's name is as binding as its number: renaming one loses every
// player's progress under the old key.
#include <cstdint>
#include <string>

enum class HeroID : std::int32_t {
    none = 0, hero1, hero2, hero3, hero4, hero5, hero6, hero7, hero8, hero9, hero10, hero11
};

enum class DroneID : std::int32_t { comingSoon = -1, none = 0, craze, fronzy, coron, tornado, bat };

enum class VehicleID : std::int32_t {
    none = -1, machineGun = 0, freezeGun, lightning, burn, shield, heal, magnet, dog, headDog, cat
};

enum class EquipmentID : std::int32_t { none = -1, gun = 0, rocket, core, armor, motor, wheel };

enum class GeneralUpgradeID : std::int32_t {
    none = 0,
    increaseDamage,
    increaseHp,
    decreaseDamageCollisionWithEnemy,
    decreaseDamageBoss,
    increaseHealItem,
    increasePowerPet,
    increaseBombItem,
    increaseBaseDamageSpirit,
    decreaseDamageRangeEnemy,
    increaseSkillDamageSpirit,
    increasePowerHpEquipment,
    increasePowerDamageEquipment,
    selectTalentImediate,
    summonSpecialEnemy,
    spawnAncientCoinOnKillEnemy,
    healOnSelectTalent,
    spawnGoldOnKillEnemy,
    immortalOnLowHeal,
    critX10,
    spawnEquipmentOnKillBoss,
    critX100,
    spawnGemOnKillEnemy,
    missBulletEnemy,
    increaseDamageOnBoss,
    spawnEquipmentOnKillBox,
};

enum class BoardID : std::int32_t { rate = 0, saleHeroMegan, saleDrone, saleHeroCelen, saleEquipment, saleHeroKanika };

enum class GemShopID : std::int32_t { pack1 = 0, pack2, pack3, pack4, pack5, pack6 };

enum class TutorialID : std::int32_t { menu_stage_2 = 0, select_equipment, menu_stage3, backup };

enum class TalentID : std::int32_t {
    magnetic = 0,
    sawBlade,
    oilBottle,
    lightning,
    cannon,
    superCannon,
    magnet,
    heal,
    chainSaw,
    slashVortex,
    axe,
    blackHole,
    bracer,
    drillShot,
    energyCube,
    energyDrink,
    mines,
    rocket,
    laser,
    laserVortex,
    missile,
    earthquake,
    penetrating,
    raphenAttack,
    andorAttack,
    woodieAttack,
    fidenAttack,
    hadadAttack,
    sawberAttack,
    bladeUltimate,
    bulletRain,
    burnFiden,
    circleLightning,
    drillSawber,
    kanikaAttack,
    kanikaLaserVortex,
    percentageCrit,
    boosterExps,
    groveAttack,
    groveTurrent,
    petDogAttack,
    voBeo,
    breakHpLimit,
    healthByTime,
    funkySpike,
    furiousAttack,
};

enum class GameMode : std::int32_t { none = 0, normal = 1, arena = 2, tryHero = 3 };

enum class GameLevel : std::int32_t { normal = 0, hard = 1, veryhard = 2 };

// The value's name; a number the enumeration does not name (a damaged or newer stored value)
// gives its decimal digits, so a key built from it is still a distinct, stable key.
std::string ToName(HeroID value);
std::string ToName(DroneID value);
std::string ToName(VehicleID value);
std::string ToName(EquipmentID value);
std::string ToName(GeneralUpgradeID value);
std::string ToName(BoardID value);
std::string ToName(GemShopID value);
std::string ToName(TutorialID value);
std::string ToName(TalentID value);
std::string ToName(GameMode value);
std::string ToName(GameLevel value);
