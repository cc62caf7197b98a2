#pragma once
// The archers' search: accepted targets within `Range` of the hero in play (of the weapon's own
// root outside a stage), wherever the weapon itself stands.
#include "battle/damage/Base_FindTarget.h"

class AroundHero_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    float Range = 8.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};
