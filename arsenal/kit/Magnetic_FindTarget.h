#pragma once
// The plain range finder: accepted targets within `Range` of its own object. The damage ring
// uses it, and so do several vehicle weapons and the summon.
#include "battle/damage/Base_FindTarget.h"

class Magnetic_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        float Range = 1.0f;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        Range = def.Range;
    }

    float Range = 1.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};
