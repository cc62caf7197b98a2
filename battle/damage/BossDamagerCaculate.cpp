/*
 * Cuts damage by the upgrade's current percentage: at 20, a hit of 50 becomes 40; without an
 * upgrade it stays whole.
 */
#include "battle/damage/BossDamagerCaculate.h"

#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"

float BossDamagerCaculate::GetValue(float damage) {
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::decreaseDamageBoss);
    const float percent = upgrade ? upgrade->GetCurrentValue() : 0.0f;
    return damage * (1.0f - percent / 100.0f);
}
