#pragma once
// A sticky patch: whatever on the target layers enters it and accepts slowing moves at speed 2
// for a second.
#include <cstdint>

#include "engine/object/Behaviour.h"

class SlowEffect : public engine::Behaviour {
public:
    std::uint32_t layerTarget = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
