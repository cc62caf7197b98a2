#pragma once
// Aiming shared by the boss moves: the point 20 units out on the boss-to-hero line, and the body
// or gun turning toward the hero.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class BossAim {
public:
    // Boss centre + 20 units toward the target; the centre itself when the target stands on it.
    static engine::Vector3 FromCentre(const engine::Vector3& centre, const engine::Vector3& target);
    // The signed angle in degrees from the up axis to d, positive when d lies counter-clockwise of
    // up (its x is 0 or negative); 0 for a zero d.
    static float AngleFromUp(const engine::Vector2& d);
    // The unit direction at `degrees` counter-clockwise from +x.
    static engine::Vector2 Direction(float degrees);
    // The unit planar direction from one point to another; zero within 1e-5.
    static engine::Vector2 Toward(const engine::Vector3& from, const engine::Vector3& to);
    // Eases `turning` toward turning its right axis at the target, by factor t (clamped to 1); not
    // at all when the target is within `minDistance` of the centre.
    static void TurnToward(engine::Transform& turning, const engine::Vector3& centre, const engine::Vector3& target, float t,
                           float minDistance);
};
