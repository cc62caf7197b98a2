#pragma once
// How the hero's side turns in the plane. Barrels, bodies and projectiles point their up axis at
// what they aim at, eased each frame by a factor x frame time so a turn takes a few frames; a
// character figure faces left or right by a half turn of its skeleton about the vertical axis.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}

class Facing {
public:
    // The rotation about z that puts the up axis along `direction`; none for a (near) zero one.
    static engine::Quaternion UpAlong(const engine::Vector2& direction);
    // The unit planar direction from `from` to `to`; zero when they are closer than 0.00001.
    static engine::Vector2 Toward(const engine::Vector3& from, const engine::Vector3& to);
    // One frame of easing the world rotation toward `wanted` by factor x frame time (clamped to
    // 1). Returns `wanted`, for the aim test.
    static engine::Quaternion EaseTo(engine::Transform& t, const engine::Quaternion& wanted, float factor);
    static void EaseLocalTo(engine::Transform& t, const engine::Quaternion& wanted, float factor);
    // EaseTo with the rotation that puts the up axis toward the point.
    static engine::Quaternion EaseUpToward(engine::Transform& t, const engine::Vector3& point, float factor);
    // A held weapon: eased toward the target while there is one, else back to its rest pose
    // (no local rotation).
    static void EaseUpTowardOrRest(engine::Transform& t, const engine::GameObject* target, float factor);
    // Whether two rotations differ by less than `degrees`; an absolute dot above 0.999999 is 0.
    static bool Within(const engine::Quaternion& a, const engine::Quaternion& b, float degrees = kAimDegrees);
    // The skeleton's local rotation: a half turn about the vertical axis when mirrored, else none.
    static void Mirror(engine::Transform& skeleton, bool mirrored);

    static constexpr float kAimDegrees = 10.0f;
};
