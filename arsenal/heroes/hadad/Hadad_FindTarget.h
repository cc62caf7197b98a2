#pragma once
// Hadad's bolts look for enemies around the hero in play, wherever the staff stands.
#include "battle/damage/Base_FindTarget.h"

class Hadad_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    float Range = 5.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};
