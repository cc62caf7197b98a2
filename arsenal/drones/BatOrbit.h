#pragma once
// Eases its object onto the hero in play after every frame's updates (factor 10 x frame time),
// so what carries it hovers over the hero wherever the hero goes.
#include "engine/object/Behaviour.h"

class BatOrbit : public engine::Behaviour {
public:
    static constexpr float kFactor = 10.0f;

    void LateUpdate() override;
};
