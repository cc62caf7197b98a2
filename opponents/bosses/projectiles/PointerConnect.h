#pragma once
// Stretches its object between two points: a line of lightning or its warning.
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

class PointerConnect : public engine::Behaviour {
public:
    // The template's own axis along its length.
    engine::Vector2 startDirection{1.0f, 0.0f};
    engine::Vector2 start;
    engine::Vector2 end;

    void Setup(const engine::Vector2& p1, const engine::Vector2& p2);
};
