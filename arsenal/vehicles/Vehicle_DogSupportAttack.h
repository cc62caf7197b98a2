#pragma once
// The dog support: a bite that hurts everything within 5 of it.
#include "arsenal/vehicles/Vehicle_AnimalAttack.h"
#include "engine/assets/Templates.h"

class Vehicle_DogSupportAttack : public Vehicle_AnimalAttack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        // The bite's picture, taken from its pool at each bite.
        engine::TemplateRef biteSource{};
        engine::GameObject* circleCollider = nullptr;
        std::string stateAttack = "attack";
    };
    void Apply(const Def& def);

    static constexpr float kBite = 5.0f;

    engine::TemplateRef biteSource{};

protected:
    void Strike() override;
};
