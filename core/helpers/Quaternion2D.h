#pragma once
// Turning in the plane: every rotation the game's fighters and projectiles make is about z.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

class Quaternion2D {
public:
    // Quaternion::Euler(0, 0, degrees) bit for bit, without turning about the two axes that do
    // not turn: the sine and cosine of a zero half angle are exactly 0 and 1, and their product
    // is exactly the identity.
    static engine::Quaternion AboutZ(float degrees);
    // Quaternion::AngleAxis(degrees, Vector3::forward) bit for bit (its x and y are zeros signed
    // like the sine), without normalising an axis that is already of unit length.
    static engine::Quaternion AngleAboutZ(float degrees);
    // About z by the signed angle from one direction to the other; the identity when either is
    // (near) zero.
    static engine::Quaternion FromToRotation(const engine::Vector2& from, const engine::Vector2& to);
    // From `from`'s turn about z toward `to` by at most `delta` degrees.
    static engine::Quaternion RotateTowards(const engine::Quaternion& from, const engine::Quaternion& to, float delta);
    // A figure's facing: its local rotation a half turn about the vertical axis when mirrored,
    // else none. Crowds face the same way frame after frame, so the turn is worked out once and
    // a figure already turned that way (bit for bit) is not written again.
    static void Mirror(engine::Transform& figure, bool mirrored);
};
