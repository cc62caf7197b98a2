#include "opponents/bosses/actions/BossAim.h"

#include <algorithm>

#include "core/helpers/Quaternion2D.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"

engine::Vector3 BossAim::FromCentre(const engine::Vector3& centre, const engine::Vector3& target) {
    engine::Vector2 d(target.x - centre.x, target.y - centre.y);
    const float length = d.magnitude();
    d = length <= 1e-5f ? engine::Vector2::zero : d / length;
    return {centre.x + d.x * 20.0f, centre.y + d.y * 20.0f, centre.z};
}

void BossAim::TurnToward(engine::Transform& turning, const engine::Vector3& centre, const engine::Vector3& target, float t,
                         float minDistance) {
    const engine::Vector2 d(target.x - centre.x, target.y - centre.y);
    if (minDistance > 0.0f && d.magnitude() <= minDistance) return;
    const engine::Quaternion goal = Quaternion2D::FromToRotation(engine::Vector2::right, d);
    turning.SetRotation(engine::Quaternion::Slerp(turning.rotation(), goal, std::min(t, 1.0f)));
}
