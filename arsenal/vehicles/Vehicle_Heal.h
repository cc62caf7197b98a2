#pragma once
// The heal car: on its animation's event the hero heals a share of its maximum health, raised
// by the pet upgrade, and the heal effect shows at the car.
#include "arsenal/vehicles/Vehicle_Auto_Attack.h"

class Vehicle_Heal : public Vehicle_Auto_Attack {
public:
    struct Def {
        std::string stateAttack = "attack";
    };
    void Apply(const Def& def) { stateAttack = def.stateAttack; }

    float percentageHeal = 0.0f;

protected:
    void OnLevelData(const VehicleData& record) override;
    void OnEvent() override;
};
