/*
 * Loads one talent level into the fan, field by field, so a list too short for the level holds
 * back its own field alone.
 */
#include "arsenal/kit/SlashFan.h"

#include "arsenal/weapons/Weapon_Attack.h"
#include "core/tables/talents/SlashFanTalentDatabase.h"

void SlashFan::TakeLevel(const SlashFanAttackDatabase& table, int level) {
    // One ratio serves every level.
    ratioDamage = table.ratioDamage;
    if (auto v = Weapon_Attack::PerLevel(table.degreeChainSaw, level)) degreeChainSaw = *v;
    if (auto v = Weapon_Attack::PerLevel(table.countSlashs, level)) countChainSaw = *v;
    if (auto v = Weapon_Attack::PerLevel(table.sizes, level)) sizeChainSaw = *v;
    if (auto v = Weapon_Attack::PerLevel(table.ranges, level)) rangeChainSaw = *v;
}
