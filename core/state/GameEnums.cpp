/*
 * Turns an identifier's number into the name that keys and text lookups are built from. Each
 * ToName overload passes its value and its enumeration's lowest value to NameOf, which uses the
 * distance between them as an index into that enumeration's list. Position is the only link
 * between a name and its value, so the lists must follow declaration order. The static_asserts
 * compare list lengths with the enumerations at compile time; they do not see a swapped or
 * misspelled name.
 */
#include "core/state/GameEnums.h"

#include <span>
#include <string_view>

namespace {

// Names of consecutive values starting at `first`.
std::string NameOf(std::int32_t value, std::int32_t first, std::span<const std::string_view> names) {
    // Widened to 64 bits before subtracting: with first = -1, the largest 32-bit value would
    // otherwise overflow.
    const std::int64_t index = std::int64_t{value} - first;
    // The first test turns away numbers below the list, such as -1 for a hero, before they can
    // index it.
    if (index >= 0 && index < static_cast<std::int64_t>(names.size())) return std::string(names[index]);
    // A number past the end lands here too: hero 12 has index 12 in a list of 12, so the result is
    // "12".
    return std::to_string(value);
}

constexpr std::string_view kHeroNames[] = {"none",  "hero1", "hero2", "hero3", "hero4", "hero5",
                                           "hero6", "hero7", "hero8", "hero9", "hero10", "hero11"};
// Starts at -1, so each name sits one place past its number: craze is 1 and stands at index 2.
constexpr std::string_view kDroneNames[] = {"comingSoon", "none", "craze", "fronzy", "coron", "tornado", "bat"};
constexpr std::string_view kVehicleNames[] = {"none",  "machineGun", "freezeGun", "lightning", "burn",   "shield",
                                              "heal",  "magnet",     "dog",       "headDog",   "cat"};
constexpr std::string_view kEquipmentNames[] = {"none", "gun", "rocket", "core", "armor", "motor", "wheel"};
// Spellings equal the enumerators letter for letter, selectTalentImediate included; keys depend on
// the text as it stands.
constexpr std::string_view kGeneralUpgradeNames[] = {
    "none",
    "increaseDamage",
    "increaseHp",
    "decreaseDamageCollisionWithEnemy",
    "decreaseDamageBoss",
    "increaseHealItem",
    "increasePowerPet",
    "increaseBombItem",
    "increaseBaseDamageSpirit",
    "decreaseDamageRangeEnemy",
    "increaseSkillDamageSpirit",
    "increasePowerHpEquipment",
    "increasePowerDamageEquipment",
    "selectTalentImediate",
    "summonSpecialEnemy",
    "spawnAncientCoinOnKillEnemy",
    "healOnSelectTalent",
    "spawnGoldOnKillEnemy",
    "immortalOnLowHeal",
    "critX10",
    "spawnEquipmentOnKillBoss",
    "critX100",
    "spawnGemOnKillEnemy",
    "missBulletEnemy",
    "increaseDamageOnBoss",
    "spawnEquipmentOnKillBox",
};
constexpr std::string_view kBoardNames[] = {"rate",          "saleHeroMegan", "saleDrone",
                                            "saleHeroCelen", "saleEquipment", "saleHeroKanika"};
constexpr std::string_view kGemShopNames[] = {"pack1", "pack2", "pack3", "pack4", "pack5", "pack6"};
constexpr std::string_view kTutorialNames[] = {"menu_stage_2", "select_equipment", "menu_stage3", "backup"};
// Holds 46 names for values 0 to 45. A name inserted in the middle must go to the same place in
// the enumeration, and that renumbers every talent after it.
constexpr std::string_view kTalentNames[] = {
    "magnetic",      "sawBlade",     "oilBottle",       "lightning",    "cannon",       "superCannon",
    "magnet",        "heal",         "chainSaw",        "slashVortex",  "axe",          "blackHole",
    "bracer",        "drillShot",    "energyCube",      "energyDrink",  "mines",        "rocket",
    "laser",         "laserVortex",  "missile",         "earthquake",   "penetrating",  "raphenAttack",
    "andorAttack",   "woodieAttack", "fidenAttack",     "hadadAttack",  "sawberAttack", "bladeUltimate",
    "bulletRain",    "burnFiden",    "circleLightning", "drillSawber",  "kanikaAttack", "kanikaLaserVortex",
    "percentageCrit", "boosterExps", "groveAttack",     "groveTurrent", "petDogAttack", "voBeo",
    "breakHpLimit",  "healthByTime", "funkySpike",      "furiousAttack",
};
constexpr std::string_view kGameModeNames[] = {"none", "normal", "arena", "tryHero"};
constexpr std::string_view kGameLevelNames[] = {"normal", "hard", "veryhard"};

template <typename E>
constexpr std::int32_t Raw(E value) {
    return static_cast<std::int32_t>(value);
}

// A name list one short of its enumeration would shift every later key by one.
template <typename E, std::size_t N>
constexpr bool Covers(E first, E last, const std::string_view (&)[N]) {
    // Both ends count, hence the + 1: drones run from -1 to 5, so 5 - (-1) + 1 = 7 names are
    // required.
    return static_cast<std::int64_t>(N) == std::int64_t{Raw(last)} - Raw(first) + 1;
}
// The last enumerator is written out by hand here. After appending a value, move this argument
// along with the list; if neither is changed the check still passes and the new value's name is
// just its digits.
static_assert(Covers(HeroID::none, HeroID::hero11, kHeroNames));
static_assert(Covers(DroneID::comingSoon, DroneID::bat, kDroneNames));
static_assert(Covers(VehicleID::none, VehicleID::cat, kVehicleNames));
static_assert(Covers(EquipmentID::none, EquipmentID::wheel, kEquipmentNames));
static_assert(Covers(GeneralUpgradeID::none, GeneralUpgradeID::spawnEquipmentOnKillBox, kGeneralUpgradeNames));
static_assert(Covers(BoardID::rate, BoardID::saleHeroKanika, kBoardNames));
static_assert(Covers(GemShopID::pack1, GemShopID::pack6, kGemShopNames));
static_assert(Covers(TutorialID::menu_stage_2, TutorialID::backup, kTutorialNames));
static_assert(Covers(TalentID::magnetic, TalentID::furiousAttack, kTalentNames));
static_assert(Covers(GameMode::none, GameMode::tryHero, kGameModeNames));
static_assert(Covers(GameLevel::normal, GameLevel::veryhard, kGameLevelNames));

}  // namespace

std::string ToName(HeroID value) { return NameOf(Raw(value), 0, kHeroNames); }
// The -1 must equal the lowest enumerator and is not covered by the asserts. With 0 here,
// DroneID::none would come out as "comingSoon".
std::string ToName(DroneID value) { return NameOf(Raw(value), -1, kDroneNames); }
std::string ToName(VehicleID value) { return NameOf(Raw(value), -1, kVehicleNames); }
std::string ToName(EquipmentID value) { return NameOf(Raw(value), -1, kEquipmentNames); }
std::string ToName(GeneralUpgradeID value) { return NameOf(Raw(value), 0, kGeneralUpgradeNames); }
std::string ToName(BoardID value) { return NameOf(Raw(value), 0, kBoardNames); }
std::string ToName(GemShopID value) { return NameOf(Raw(value), 0, kGemShopNames); }
std::string ToName(TutorialID value) { return NameOf(Raw(value), 0, kTutorialNames); }
std::string ToName(TalentID value) { return NameOf(Raw(value), 0, kTalentNames); }
std::string ToName(GameMode value) { return NameOf(Raw(value), 0, kGameModeNames); }
std::string ToName(GameLevel value) { return NameOf(Raw(value), 0, kGameLevelNames); }
