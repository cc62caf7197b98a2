#pragma once
// The dog: each attack calls up one wolf at every gate, a pooled fighter with the summoned
// fighters' stats that keeps beside the hero and fights on its own for its life time.
#include <vector>

#include "arsenal/vehicles/Vehicle_AnimalAttack.h"
#include "engine/assets/Templates.h"

class Vehicle_DogAttack : public Vehicle_AnimalAttack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef wolf{};
        std::vector<engine::Transform*> gateWolf;
        engine::GameObject* circleCollider = nullptr;
        std::string stateAttack = "attack";
    };
    void Apply(const Def& def);

    static constexpr engine::Vector3 kWolfOffset{1.0f, 1.0f, 0.0f};

    engine::TemplateRef wolf{};
    std::vector<engine::Ref<engine::Transform>> gateWolf;

protected:
    void Strike() override;
};
