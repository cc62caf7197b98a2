#pragma once
// One block of the ice wall: whatever on its target layers runs into it is hurt, once per new
// contact, by the boss-reduced `damage`.
#include <cstdint>

#include "engine/object/Behaviour.h"

class Boss2_IceController : public engine::Behaviour {
public:
    struct Def {
        float damage = 1500.0f;
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        damage = def.damage;
        layerTarget = def.layerTarget;
    }

    float damage = 1500.0f;
    std::uint32_t layerTarget = 0;

    void OnCollisionEnter2D(const engine::Collision2D& c) override;
};
