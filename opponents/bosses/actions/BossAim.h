#pragma once
// Aiming shared by the boss moves: the point 20 units out on the boss-to-hero line, and the body
// or gun turning toward the hero.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class BossAim {
public:
    // Boss centre + 20 units toward the target; the centre itself when the target stands on it.
    static engine::Vector3 FromCentre(const engine::Vector3& centre, const engine::Vector3& target);
    // Eases `turning` toward turning its right axis at the target, by factor t (clamped to 1); not
    // at all when the target is within `minDistance` of the centre.
    static void TurnToward(engine::Transform& turning, const engine::Vector3& centre, const engine::Vector3& target, float t,
                           float minDistance);
};
