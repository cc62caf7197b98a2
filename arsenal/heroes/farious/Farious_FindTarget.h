#pragma once
// Farious's bow looks for enemies around the hero in play; the gate of his skill looks around
// itself, where it was opened.
#include "arsenal/kit/AroundHero_FindTarget.h"
#include "battle/damage/Base_FindTarget.h"

class Farious_FindTarget : public AroundHero_FindTarget {};

class PortalFindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    float Range = 8.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};
