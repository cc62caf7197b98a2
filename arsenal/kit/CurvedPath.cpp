/*
 * Bends a flight by moving the middle handle of a quadratic curve sideways.
 */
#include "arsenal/kit/CurvedPath.h"

#include "core/helpers/Bezier.h"
#include "engine/math/Vector2.h"

std::vector<engine::Vector3> CurvedPath::Arc(const engine::Vector3& start, const engine::Vector3& point, float bend) {
    const engine::Vector2 d(point.x - start.x, point.y - start.y);
    const float length = d.magnitude();
    // From (0, 0) to (4, 0) with a bend of 1 the handle is (2, 1), and the curve passes through
    // (2, 0.5). Coinciding ends have no sideways direction, so they get no bend.
    const engine::Vector3 n =
        length > 0.00001f ? engine::Vector3(-d.y / length, d.x / length, 0.0f) * bend : engine::Vector3::zero;
    return Bezier::GetBezier({start, (start + point) * 0.5f + n, point}, kStep);
}
