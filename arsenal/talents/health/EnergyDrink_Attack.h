#pragma once
// Energy drink (energyDrink): every reload of its level the hero gets back a share of its max HP,
// never above it. A new level changes the numbers and lets the running reload run out.
#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/EnergyDrinkDatabase.h"

class EnergyDrink_Attack : public TalentWeapon<EnergyDrinkDatabase, TalentID::energyDrink> {
public:
    float timeLoad = 0.0f;
    float ratioHeal = 0.0f;

    float timeAttack() const override { return timeAttackMultiply * timeLoad; }
    void Attack() override;

protected:
    void OnLevel(int level) override;
};
