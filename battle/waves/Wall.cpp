/*
 * Reverses the part of a direction lying along the wall's flattened right axis, leaving its length
 * unchanged.
 */
#include "battle/waves/Wall.h"

#include <cmath>

#include "engine/object/Transform.h"

engine::Vector2 Wall::GetReflection(const engine::Vector2& direction) const {
    const engine::Vector3 right = transform().right();
    engine::Vector2 r{right.x, right.y};
    // Only the in-plane part of the axis counts.
    const float length = std::sqrt(r.x * r.x + r.y * r.y);
    // A right axis pointing straight along z would make the division below divide by zero.
    if (length <= 0.0f) return direction;
    r = r / length;
    // With r = (1, 0), direction (3, 4) gives along = 3 and the result (-3, 4).
    const float along = direction.x * r.x + direction.y * r.y;
    return {direction.x - 2.0f * along * r.x, direction.y - 2.0f * along * r.y};
}
