#pragma once
// A beam part switched on and off by its owner: whatever on the target layers enters it is hit.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/object/Behaviour.h"

class Laser : public engine::Behaviour {
public:
    Damager damager;
    std::uint32_t layerTarget = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
