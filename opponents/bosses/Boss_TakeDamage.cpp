/*
 * Reads the upgrade's percentage once in Awake and applies it to each packet before the base class
 * takes the hit.
 */
#include "opponents/bosses/Boss_TakeDamage.h"

#include "battle/damage/Damager.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"

void Boss_TakeDamage::Awake() {
    Base_TakeDamage::Awake();
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increaseDamageOnBoss);
    percentageIncreaseDamage = upgrade ? upgrade->GetCurrentValue() : 0.0f;
}

void Boss_TakeDamage::TakeDamage(Damager* damager) {
    if (damager == nullptr) return;
    Damager raised = damager->Clone();
    // At 20 percent a hit of 50 becomes 60; at 0 it passes unchanged.
    raised.damage *= 1.0f + percentageIncreaseDamage / 100.0f;
    Base_TakeDamage::TakeDamage(&raised);
}
