#pragma once
// Kanika's lasers look for enemies around the hero in play, wherever the emitters stand.
#include "battle/damage/Base_FindTarget.h"

class Kanika_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    float Range = 10.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};
