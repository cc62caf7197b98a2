/*
 * Stateless helpers that work in the x-y plane; depth takes no part in a direction or a distance.
 */
#include "opponents/bosses/actions/BossAim.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/Quaternion2D.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"

engine::Vector3 BossAim::FromCentre(const engine::Vector3& centre, const engine::Vector3& target) {
    engine::Vector2 d(target.x - centre.x, target.y - centre.y);
    const float length = d.magnitude();
    // The length test avoids dividing by zero. A target at (3, 4) from the centre gives (0.6,
    // 0.8), so the point lies at (12, 16).
    d = length <= 1e-5f ? engine::Vector2::zero : d / length;
    return {centre.x + d.x * 20.0f, centre.y + d.y * 20.0f, centre.z};
}

void BossAim::TurnToward(engine::Transform& turning, const engine::Vector3& centre, const engine::Vector3& target, float t,
                         float minDistance) {
    const engine::Vector2 d(target.x - centre.x, target.y - centre.y);
    // A minDistance of 0 switches this test off.
    if (minDistance > 0.0f && d.magnitude() <= minDistance) return;
    const engine::Quaternion goal = Quaternion2D::FromToRotation(engine::Vector2::right, d);
    // The turn covers a fraction of what remains, so repeated calls slow down near the goal; the
    // cap keeps a long frame from overshooting.
    turning.SetRotation(engine::Quaternion::Slerp(turning.rotation(), goal, std::min(t, 1.0f)));
}

float BossAim::AngleFromUp(const engine::Vector2& d) {
    const float lengths = d.magnitude();
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives no number.
    const float cosine = std::clamp(d.y / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    // The cosine can't tell left from right, so x supplies the sign: (1, 0) gives -90 and (-1, 0)
    // gives 90.
    return d.x <= 0.0f ? angle : -angle;
}

engine::Vector2 BossAim::Direction(float degrees) {
    const float r = degrees * 0.017453292f;
    return {std::cos(r), std::sin(r)};
}

engine::Vector2 BossAim::Toward(const engine::Vector3& from, const engine::Vector3& to) {
    engine::Vector2 d(to.x - from.x, to.y - from.y);
    const float length = d.magnitude();
    return length <= 1e-5f ? engine::Vector2::zero : d / length;
}
