#pragma once
// A wall that bends a beam: the bosses' reflecting lasers bounce off it. Its right axis is the
// wall's normal.
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

class Wall : public engine::Behaviour {
public:
    // The direction mirrored about the wall: d - 2 (d . r) r, with r the right axis in the plane.
    engine::Vector2 GetReflection(const engine::Vector2& direction) const;
};
