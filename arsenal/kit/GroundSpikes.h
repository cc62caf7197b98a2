#pragma once
// A delayed area hit: 0.2 s after Fire, everything within twice `Range` takes the one packet,
// once. The thrower sets `damager` and `Range` first; the object's end is its template's business.
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"

class GroundSpikes : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    static constexpr float kDelay = 0.2f;

    float Range = 1.0f;
    Damager damager;
    float cacheRange = 0.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return cacheRange; }

    void Fire();

private:
    static engine::Routine IEHit(GroundSpikes* self);
};
