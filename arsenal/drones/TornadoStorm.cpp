/*
 * Sends a storm in a straight line to a point, hits and pushes what its trigger touches on the
 * way, and switches it off on arrival.
 */
#include "arsenal/drones/TornadoStorm.h"

#include "battle/projectiles/ProjectileHit.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void TornadoStorm::Awake() {
    pointerMovement = GetComponent<PointerMovement>();
    if (!pointerMovement) engine::LogError("storm '{}' has no PointerMovement and cannot fly", gameObject().name);
}

void TornadoStorm::Fire(const engine::Vector3& point) {
    // Up axis along the flight, so the storm is seen going where it goes.
    ProjectileHit::FireStraight(transform(), pointerMovement.Get(), point, [this] { DestroyTornado(); });
}

void TornadoStorm::DestroyTornado() { gameObject().SetActive(false); }

void TornadoStorm::OnTriggerEnter2D(engine::Collider2D& other) {
    // A contact reported once the storm is switched off deals neither damage nor push.
    if (!gameObject().activeInHierarchy()) return;
    if (!ProjectileHit::Hit(other, layerTarget, damager)) return;
    const PointerMovement* mover = pointerMovement.Get();
    // Without a mover the push direction is zero, but the damage has already been dealt.
    ProjectileHit::Push(other, mover ? mover->direction : engine::Vector2::zero, kPush);
}
