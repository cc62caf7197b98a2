#pragma once
// A backdrop texture that drifts on real time, so it keeps moving while the game clock is paused.
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

class BackgroundSlide : public engine::Behaviour {
public:
    // Texture units per second.
    engine::Vector2 direction;

    void LateUpdate() override;
};
