#pragma once
// A fire field part: whatever on the target layers enters it burns for 2 seconds.
#include <cstdint>

#include "engine/object/Behaviour.h"

class FireBurnEffect : public engine::Behaviour {
public:
    std::uint32_t layerTarget = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
