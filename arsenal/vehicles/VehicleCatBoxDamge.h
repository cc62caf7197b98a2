#pragma once
// The cat's hit box: while shown, whatever on its layers enters it takes the box's one packet.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/object/Behaviour.h"

class VehicleCatBoxDamge : public engine::Behaviour {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    std::uint32_t layerTarget = 0;
    Damager damager;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
