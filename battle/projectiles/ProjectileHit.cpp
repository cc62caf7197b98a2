/*
 * Stateless helpers for a projectile's contact and flight: the layer test with its damage, the
 * push, and the straight course. PlanarDirection feeds FireStraight and drops the depth.
 */
#include "battle/projectiles/ProjectileHit.h"

#include "battle/damage/IDamageable.h"
#include "battle/movement/PointerMovement.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

bool ProjectileHit::Hit(engine::Collider2D& other, std::uint32_t layerTarget, Damager& damager) {
    if (!GameExtension::EqualsLayer(other, layerTarget)) return false;
    // A target on the mask without IDamageable still counts as a hit, so callers go on to their
    // own effects.
    if (auto* damageable = other.gameObject().GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
    return true;
}

void ProjectileHit::Push(engine::Collider2D& other, const engine::Vector2& direction, float force) {
    if (auto* body = other.attachedRigidbody()) body->AddForce(direction * force);
}

engine::Vector2 ProjectileHit::PlanarDirection(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector2 d(to.x - from.x, to.y - from.y);
    // The limit is on the squared length, so it means a distance of 0.00001.
    return d.sqrMagnitude() < 1e-10f ? engine::Vector2::zero : d.normalized();
}

void ProjectileHit::FireStraight(engine::Transform& bullet, PointerMovement* movement, const engine::Vector3& point,
                                 std::function<void()> arrived) {
    const engine::Vector2 dir = PlanarDirection(bullet.position(), point);
    GameExtension::LookAt(bullet, engine::Vector2::up, point);
    // The bullet has been turned by now, but without a movement `arrived` is dropped uncalled.
    if (!movement) return;
    movement->SetDestination(bullet.position() + engine::Vector3(dir.x, dir.y, 0.0f) * 20.0f, std::move(arrived));
}
