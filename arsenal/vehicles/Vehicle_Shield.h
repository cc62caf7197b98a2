#pragma once
// The shield car: on its animation's event the hero is shielded for the level's time raised by
// the pet upgrade, and the car shows its shield picture, which hides itself.
#include "arsenal/vehicles/Vehicle_Auto_Attack.h"
#include "engine/object/GameObject.h"

class Vehicle_Shield : public Vehicle_Auto_Attack {
public:
    struct Def {
        std::string stateAttack = "attack";
        engine::GameObject* shieldObj = nullptr;
    };
    void Apply(const Def& def) {
        stateAttack = def.stateAttack;
        shieldObj = def.shieldObj;
    }

    engine::Ref<engine::GameObject> shieldObj;
    float timeShield = 0.0f;

protected:
    void OnLevelData(const VehicleData& record) override;
    void OnEvent() override;
};
