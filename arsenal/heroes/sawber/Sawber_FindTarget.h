#pragma once
// Sawber's search around the hero in play. His throws need no target; the finder only carries
// the layers that his saws and side areas cut.
#include <cstdint>

#include "battle/damage/Base_FindTarget.h"

class Sawber_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    float Range = 5.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};
