/*
 * Ties each upgrade to its track by inheritance and hands over its numbers through the
 * constructor. The types add no fields and override nothing, so a level passed to one of them is
 * answered by the track's methods using those numbers. Moving an upgrade to another track
 * therefore changes its rules as well as its figures.
 */
#pragma once
// The 25 upgrades, each a kind of one of the three tracks with its own numbers. They differ only
// in those numbers, so they stand together here: the price and value rules are in the tracks.
#include "core/tables/upgrades/GemGeneralUpgradeDatabase.h"
#include "core/tables/upgrades/GoldGeneralUpgradeDatabase.h"
#include "core/tables/upgrades/SpecialGeneralUpgradeDatabase.h"

// Gold.
struct GeneralUpgradeDatabase_InscreaseDamage : GoldGeneralUpgradeDatabase {
    // The one number passed is all that separates this upgrade from the Hp one below.
    GeneralUpgradeDatabase_InscreaseDamage() : GoldGeneralUpgradeDatabase(10.0f) {}
};
struct GeneralUpgradeDatabase_InscreaseHp : GoldGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_InscreaseHp() : GoldGeneralUpgradeDatabase(500.0f) {}
};

// Gems: a percentage of 2.5 or 4 per ten levels on top of a base.
struct GeneralUpgradeDatabase_decreaseDamageCollisionWithEnemy : GemGeneralUpgradeDatabase {
    // The step comes first, then the base. Levels 0 to 9 already include one step, giving 2.5 + 5
    // = 7.5; level 10 gives 10 and level 25 gives 3 × 2.5 + 5 = 12.5.
    GeneralUpgradeDatabase_decreaseDamageCollisionWithEnemy() : GemGeneralUpgradeDatabase(2.5f, 5.0f) {}
};
struct GeneralUpgradeDatabase_decreaseDamageBoss : GemGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_decreaseDamageBoss() : GemGeneralUpgradeDatabase(2.5f, 5.0f) {}
};
struct GeneralUpgradeDatabase_increaseHealItem : GemGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_increaseHealItem() : GemGeneralUpgradeDatabase(2.5f, 5.0f) {}
};
struct GeneralUpgradeDatabase_increasePowerPet : GemGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_increasePowerPet() : GemGeneralUpgradeDatabase(2.5f, 5.0f) {}
};
struct GeneralUpgradeDatabase_increaseBombItem : GemGeneralUpgradeDatabase {
    // Same step as its neighbours but twice the base, so it starts at 12.5 and reaches 15 at level
    // 10.
    GeneralUpgradeDatabase_increaseBombItem() : GemGeneralUpgradeDatabase(2.5f, 10.0f) {}
};
struct GeneralUpgradeDatabase_increaseBaseDamageSpirit : GemGeneralUpgradeDatabase {
    // The larger step makes this climb faster: 12 below level 10, 16 from level 10 and 20 from
    // level 20.
    GeneralUpgradeDatabase_increaseBaseDamageSpirit() : GemGeneralUpgradeDatabase(4.0f, 8.0f) {}
};
struct GeneralUpgradeDatabase_decreaseDamageRangeEnemy : GemGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_decreaseDamageRangeEnemy() : GemGeneralUpgradeDatabase(2.5f, 5.0f) {}
};
struct GeneralUpgradeDatabase_increaseSkillDamageSpirit : GemGeneralUpgradeDatabase {
    // Has the same numbers as the base damage upgrade for spirits, but they are written
    // separately, so a change to one doesn't carry over to the other.
    GeneralUpgradeDatabase_increaseSkillDamageSpirit() : GemGeneralUpgradeDatabase(4.0f, 8.0f) {}
};
struct GeneralUpgradeDatabase_increasePowerHpEquipment : GemGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_increasePowerHpEquipment() : GemGeneralUpgradeDatabase(2.5f, 5.0f) {}
};
struct GeneralUpgradeDatabase_increasePowerDamageEquipment : GemGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_increasePowerDamageEquipment() : GemGeneralUpgradeDatabase(2.5f, 5.0f) {}
};

// Ancient coins: switches, and values at the two levels of their steps.
struct GeneralUpgradeDatabase_selectTalentImediate : SpecialGeneralUpgradeDatabase {};
// With no constructor of its own, this uses the track's default one and passes no level and value
// pairs, as a switch has no amount to give.
struct GeneralUpgradeDatabase_summonSpecialEnemy : SpecialGeneralUpgradeDatabase {};
struct GeneralUpgradeDatabase_immortalOnLowHeal : SpecialGeneralUpgradeDatabase {};
struct GeneralUpgradeDatabase_spawnAncientCoinOnKillEnemy : SpecialGeneralUpgradeDatabase {
    // Each pair is a level followed by the value tied to it, lower level first. Here 0.02 belongs
    // to level 5 and 0.05 to level 55.
    GeneralUpgradeDatabase_spawnAncientCoinOnKillEnemy() : SpecialGeneralUpgradeDatabase({5, 0.02f}, {55, 0.05f}) {}
};
struct GeneralUpgradeDatabase_healOnSelectTalent : SpecialGeneralUpgradeDatabase {
    // The second level isn't always 50 above the first: here the gap is 52, and for the gold
    // upgrade below it is 53. Both levels have to be written out.
    GeneralUpgradeDatabase_healOnSelectTalent() : SpecialGeneralUpgradeDatabase({8, 6.0f}, {60, 10.0f}) {}
};
struct GeneralUpgradeDatabase_spawnGoldOnKillEnemy : SpecialGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_spawnGoldOnKillEnemy() : SpecialGeneralUpgradeDatabase({12, 0.2f}, {65, 0.3f}) {}
};
struct GeneralUpgradeDatabase_critX10 : SpecialGeneralUpgradeDatabase {
    // From here on the two levels are 50 apart, starting with 20 and 70.
    GeneralUpgradeDatabase_critX10() : SpecialGeneralUpgradeDatabase({20, 1.0f}, {70, 2.0f}) {}
};
struct GeneralUpgradeDatabase_spawnEquipmentOnKillBoss : SpecialGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_spawnEquipmentOnKillBoss() : SpecialGeneralUpgradeDatabase({25, 2.0f}, {75, 3.0f}) {}
};
struct GeneralUpgradeDatabase_critX100 : SpecialGeneralUpgradeDatabase {
    // The values are a tenth of those for critX10, and both levels come ten later.
    GeneralUpgradeDatabase_critX100() : SpecialGeneralUpgradeDatabase({30, 0.1f}, {80, 0.2f}) {}
};
struct GeneralUpgradeDatabase_spawnGemOnKillEnemy : SpecialGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_spawnGemOnKillEnemy() : SpecialGeneralUpgradeDatabase({35, 0.02f}, {85, 0.03f}) {}
};
struct GeneralUpgradeDatabase_missBulletEnemy : SpecialGeneralUpgradeDatabase {
    GeneralUpgradeDatabase_missBulletEnemy() : SpecialGeneralUpgradeDatabase({40, 5.0f}, {90, 8.0f}) {}
};
struct GeneralUpgradeDatabase_increaseDamageOnBoss : SpecialGeneralUpgradeDatabase {
    // The values differ in scale between upgrades, from hundredths to 15 here, so a number can't
    // be copied across without checking how its upgrade is used.
    GeneralUpgradeDatabase_increaseDamageOnBoss() : SpecialGeneralUpgradeDatabase({45, 8.0f}, {95, 15.0f}) {}
};
struct GeneralUpgradeDatabase_spawnEquipmentOnKillBox : SpecialGeneralUpgradeDatabase {
    // Holds the highest levels in the set, 50 and 100.
    GeneralUpgradeDatabase_spawnEquipmentOnKillBox() : SpecialGeneralUpgradeDatabase({50, 3.0f}, {100, 5.0f}) {}
};
