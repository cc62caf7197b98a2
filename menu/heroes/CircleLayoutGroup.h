#pragma once
// Places the direct children of its object evenly on a circle, the first at offsetAngle degrees
// and the rest counter-clockwise; it follows children added or removed every frame.
#include "engine/object/Behaviour.h"

class CircleLayoutGroup : public engine::Behaviour {
public:
    float radius = 100.0f;
    // Degrees.
    float offsetAngle = 0.0f;

    void Update() override { Arrange(); }
    void Arrange();
};
