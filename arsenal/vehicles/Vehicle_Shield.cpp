/*
 * Keeps the shield time of the level's record and hands it to the hero on the event.
 */
#include "arsenal/vehicles/Vehicle_Shield.h"

#include "arsenal/vehicles/VehicleAnimation.h"
#include "battle/damage/Base_Shield.h"
#include "battle/loading/GamePlay_LoadCharacter.h"

void Vehicle_Shield::OnLevelData(const VehicleData& record) {
    // A record of another kind leaves timeShield as it was, 0 at first.
    if (const auto* shield = dynamic_cast<const VehicleShieldData*>(&record)) timeShield = shield->timeShield;
}

void Vehicle_Shield::OnEvent() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    if (auto* shield = hero->GetComponent<Base_Shield>()) shield->Shield(timeShield * VehicleAnimation::Power());
    // Shown even when the hero carries no Base_Shield.
    if (engine::GameObject* picture = shieldObj.Get()) picture->SetActive(true);
}
