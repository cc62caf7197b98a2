#pragma once
// A contact push: what enters the trigger on the target layers is shoved back against the way the
// object faces.
#include <cstdint>

#include "engine/object/Behaviour.h"

class BulletKnockBackEffect : public engine::Behaviour {
public:
    std::uint32_t layerTarget = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
