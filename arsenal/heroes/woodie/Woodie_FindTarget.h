#pragma once
// Woodie's gun looks for enemies around the hero in play; its shots look around themselves, as
// far as the whole field, for where to fly after a hit.
#include "arsenal/kit/Magnetic_FindTarget.h"
#include "battle/damage/Base_FindTarget.h"

class Woodie_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    static constexpr float kCreatedRange = 7.0f;

    float Range = kCreatedRange;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};

// Accepted targets within `Range` of the shot itself.
using Bullet_FindTarget = Magnetic_FindTarget;
