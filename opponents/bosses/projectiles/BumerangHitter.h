#pragma once
// The cutting edge of a boomerang, on a child of its own: it hurts what it passes through and
// never stops the boomerang.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/object/Behaviour.h"

class BumerangHitter : public engine::Behaviour {
public:
    std::uint32_t layerTarget = 0;
    Damager damager;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
