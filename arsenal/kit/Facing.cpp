/*
 * Turns transforms in the plane, mostly by easing their up axis toward a point. Toward gives the
 * direction, UpAlong makes it a rotation and EaseTo takes one frame's step to it. The wanted
 * rotation is handed back, so that a caller can test with Within how far the transform still has
 * to turn.
 */
#include "arsenal/kit/Facing.h"

#include "core/helpers/Quaternion2D.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

Quaternion Facing::UpAlong(const Vector2& direction) { return Quaternion2D::FromToRotation(Vector2::up, direction); }

Vector2 Facing::Toward(const Vector3& from, const Vector3& to) {
    const Vector2 d(to.x - from.x, to.y - from.y);
    // Points that nearly coincide give zero instead of a direction made of rounding noise.
    return d.magnitude() < 0.00001f ? Vector2::zero : d.normalized();
}

Quaternion Facing::EaseTo(engine::Transform& t, const Quaternion& wanted, float factor) {
    t.SetRotation(Quaternion::Lerp(t.rotation(), wanted, factor * engine::Time::deltaTime()));
    return wanted;
}

void Facing::EaseLocalTo(engine::Transform& t, const Quaternion& wanted, float factor) {
    t.SetLocalRotation(Quaternion::Lerp(t.localRotation(), wanted, factor * engine::Time::deltaTime()));
}

Quaternion Facing::EaseUpToward(engine::Transform& t, const Vector3& point, float factor) {
    return EaseTo(t, UpAlong(Toward(t.position(), point)), factor);
}

void Facing::EaseUpTowardOrRest(engine::Transform& t, const engine::GameObject* target, float factor) {
    if (target) {
        EaseUpToward(t, target->transform().position(), factor);
    } else {
        // Rest is the local identity, so the part lines up with its parent and not with the world.
        EaseLocalTo(t, Quaternion::identity, factor);
    }
}

bool Facing::Within(const Quaternion& a, const Quaternion& b, float degrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float dot = engine::Mathf::Abs(Quaternion::Dot(a, b));
    if (dot > 0.999999f) return 0.0f < degrees;
    // The dot is the cosine of half the angle: 0.866 means 2 * 30 = 60 degrees.
    const float angle = 2.0f * engine::Mathf::Acos(engine::Mathf::Min(dot, 1.0f)) * engine::Mathf::Rad2Deg;
    return angle < degrees;
}

void Facing::Mirror(engine::Transform& skeleton, bool mirrored) { Quaternion2D::Mirror(skeleton, mirrored); }
