#pragma once
// Fiden's breath looks for something to breathe at around the hero in play, wherever the weapon
// object itself sits.
#include "battle/damage/Base_FindTarget.h"

class Fiden_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        float Range = 5.0f;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        Range = def.Range;
    }

    float Range = 5.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};
