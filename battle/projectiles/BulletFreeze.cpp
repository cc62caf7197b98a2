/*
 * Sends the shot off and handles each contact, while a countdown in Update alone decides when it
 * ends. Fire only sets the course and passes no arrival callback, so reaching the destination
 * switches nothing off.
 */
#include "battle/projectiles/BulletFreeze.h"

#include "battle/damage/IFreeze.h"
#include "battle/projectiles/ProjectileHit.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

void BulletFreeze::Awake() {
    movement = gameObject().GetComponent<PointerMovement>();
    if (!movement) engine::LogError("BulletFreeze '{}' has no PointerMovement and cannot fly", gameObject().name);
}

void BulletFreeze::Fire(const engine::Vector3& point) {
    if (!movement) return;
    const engine::Vector3 from = transform().position();
    const engine::Vector2 dir = ProjectileHit::PlanarDirection(from, point);
    // From (1, 2) toward (4, 6) the direction is (0.6, 0.8) and the destination (13, 18), well
    // past the point.
    movement->SetDestination(from + engine::Vector3(dir.x, dir.y, 0.0f) * 20.0f);
}

void BulletFreeze::Update() {
    timeSpend -= engine::Time::deltaTime();
    if (timeSpend > 0.0f) return;
    if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, transform().position());
    gameObject().SetActive(false);
}

void BulletFreeze::OnTriggerEnter2D(engine::Collider2D& other) {
    // A contact reported after Update has switched the shot off is dropped.
    if (!gameObject().activeInHierarchy()) return;
    if (!ProjectileHit::Hit(other, layerTarget, damager)) return;
    if (auto* freeze = other.gameObject().GetComponent<IFreeze>()) freeze->Freeze(timeFreeze);
    ProjectileHit::Push(other, movement ? movement->direction : engine::Vector2::zero, 200.0f);
}
