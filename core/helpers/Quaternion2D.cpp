/*
 * Builds rotations about z directly from the sine and cosine of the half angle. FromToRotation and
 * RotateTowards both work out their flat turn through AboutZ, while Mirror stands apart and turns
 * a figure about the vertical axis.
 */
#include "core/helpers/Quaternion2D.h"

#include <cmath>
#include <cstring>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;

Quaternion Quaternion2D::AboutZ(float degrees) {
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    return Quaternion::identity * Quaternion(0.0f, 0.0f, std::sin(half), std::cos(half));
}

Quaternion Quaternion2D::AngleAboutZ(float degrees) {
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {0.0f * s, 0.0f * s, s, std::cos(half)};
}

Quaternion Quaternion2D::FromToRotation(const Vector2& from, const Vector2& to) {
    const Vector2 a = from.normalized();
    const Vector2 b = to.normalized();
    float angle = 0.0f;
    if (!a.Exactly(Vector2::zero) && !b.Exactly(Vector2::zero)) {
        // Rounding can push the dot product of two unit vectors just past 1, where the arc cosine
        // has no value, hence the clamp.
        angle = Mathf::Acos(Mathf::Clamp(Vector2::Dot(a, b), -1.0f, 1.0f)) * Mathf::Rad2Deg;
        // The arc cosine gives only 0 to 180 degrees; the cross product supplies the side. From
        // (1,0) to (0,-1) it is -1, so 90 becomes -90.
        if (Vector2::Cross(a, b) < 0.0f) angle = -angle;
    }
    return AboutZ(angle);
}

Quaternion Quaternion2D::RotateTowards(const Quaternion& from, const Quaternion& to, float delta) {
    const Quaternion flat = AboutZ(from.eulerAngles().z);
    // A quaternion and its negative are the same turn, so the sign of the dot product is dropped.
    const float dot = Mathf::Abs(Quaternion::Dot(flat, to));
    // Returning here also keeps the angle that divides delta below away from zero.
    if (dot > 0.999999f) return to;
    const float angle = 2.0f * Mathf::Acos(Mathf::Min(dot, 1.0f)) * Mathf::Rad2Deg;
    // The share of the way to go: 10 degrees of a 40 degree gap give 0.25, and a larger delta
    // stops at the target.
    return Quaternion::Slerp(flat, to, Mathf::Min(1.0f, delta / angle));
}

void Quaternion2D::Mirror(engine::Transform& figure, bool mirrored) {
    static const Quaternion kMirrored = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    const Quaternion& turn = mirrored ? kMirrored : Quaternion::identity;
    const Quaternion& now = figure.localRotation();
    if (std::memcmp(&now, &turn, sizeof turn) == 0) return;
    figure.SetLocalRotation(turn);
}
