#pragma once
// Andor's swing looks for something to cut around the hero in play, wherever the sword sits.
#include "battle/damage/Base_FindTarget.h"

class Andor_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    float Range = 3.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};

// The roll's reach: everything alive and visible within 3.5 of the spinning hero.
class Andor_RollFindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    static constexpr float kReach = 3.5f;

    engine::Vector2 posCheck() const override;
    float range() const override { return kReach; }
};
