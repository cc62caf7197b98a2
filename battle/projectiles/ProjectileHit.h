#pragma once
// What every shared projectile does to what it touches: a hit lands only on the target layers,
// and a push only on what has a body. The packet is the shooter's and is never copied here, so
// every target of one shot takes the same one.
#include <cstdint>

#include "battle/damage/Damager.h"
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class PointerMovement;

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

class ProjectileHit {
public:
    // The damage when the collider is on the mask; whether it was.
    static bool Hit(engine::Collider2D& other, std::uint32_t layerTarget, Damager& damager);
    static void Push(engine::Collider2D& other, const engine::Vector2& direction, float force);
    // The planar unit direction from `from` toward `to`; zero when they (almost) coincide.
    // A bullet's flight: up axis toward the point, then 20 units along the planar direction.
    static void FireStraight(engine::Transform& bullet, PointerMovement* movement, const engine::Vector3& point,
                             std::function<void()> arrived);
    static engine::Vector2 PlanarDirection(const engine::Vector3& from, const engine::Vector3& to);
};
