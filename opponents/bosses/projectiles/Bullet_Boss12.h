#pragma once
// One of the twelfth boss's circling fire balls: it burns out on the first target it touches and
// stays lit otherwise, walls or not, until the boss lights it again.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"

class Bullet_Boss12 : public engine::Behaviour {
public:
    struct Def {
        engine::TemplateRef explosiveSource{};
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        explosiveSource = def.explosiveSource;
        layerTarget = def.layerTarget;
    }

    engine::TemplateRef explosiveSource;
    std::uint32_t layerTarget = 0;
    Damager damager;

    void DestroyBullet();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
