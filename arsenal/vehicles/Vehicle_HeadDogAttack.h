#pragma once
// The head dog: one shot per attack in a random direction; its aim turns on from the last shot,
// so the shots wander round it.
#include "arsenal/vehicles/Vehicle_AnimalAttack.h"
#include "engine/assets/Templates.h"

class Vehicle_HeadDogAttack : public Vehicle_AnimalAttack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::GameObject* directionShoot = nullptr;
        engine::TemplateRef bulletObject{};
        engine::GameObject* circleColliderHit = nullptr;
        std::string stateAttack = "attack";
    };
    void Apply(const Def& def);

    engine::Ref<engine::GameObject> directionShoot;
    engine::TemplateRef bulletObject{};

protected:
    void Strike() override;
};
