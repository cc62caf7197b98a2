#pragma once
// The fly: one single-hit shot along each of its fixed directions at every attack.
#include <vector>

#include "arsenal/vehicles/Vehicle_AnimalAttack.h"
#include "engine/assets/Templates.h"

class Vehicle_FlyAttack : public Vehicle_AnimalAttack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        std::vector<engine::GameObject*> directionShoot;
        engine::TemplateRef bulletObject{};
        engine::GameObject* circleColliderHit = nullptr;
        std::string stateAttack = "attack";
    };
    void Apply(const Def& def);

    std::vector<engine::Ref<engine::GameObject>> directionShoot;
    engine::TemplateRef bulletObject{};

protected:
    void Strike() override;
};
