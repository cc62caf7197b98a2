/*
 * Heals the hero on the attack animation's event by a percentage read from the level record.
 */
#include "arsenal/vehicles/Vehicle_Heal.h"

#include "arsenal/vehicles/VehicleAnimation.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Heal.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/pools/PoolingManager.h"

void Vehicle_Heal::OnLevelData(const VehicleData& record) {
    if (const auto* heal = dynamic_cast<const VehicleHealData*>(&record)) percentageHeal = heal->percentageHeal;
}

void Vehicle_Heal::OnEvent() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    const auto* life = hero->GetComponent<Base_Data>();
    if (auto* heal = hero->GetComponent<Hero_Heal>(); heal && life) {
        // With 200 maximum health, a percentage of 10 and a Power of 1.5, the hero heals 30.
        heal->Heal(life->maxHp * (percentageHeal * VehicleAnimation::Power()) / 100.0f);
    }
    // Shows even when the hero lacks the components to heal.
    PoolingManager::GetObjectPooled("Heal", transform().position());
}
