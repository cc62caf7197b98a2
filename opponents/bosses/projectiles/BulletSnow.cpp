/*
 * A straight-flying ball that hurts and pushes the targets it touches and keeps going, then ends
 * in one area hit. The end of the flight, a blocking collider and incoming damage all lead to
 * DestroyBullet, which bursts, damages what FindTargets returns and deactivates the object.
 * OnTarget and OnBlock are the points where a subclass changes what a contact does.
 */
#include "opponents/bosses/projectiles/BulletSnow.h"

#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void BulletSnow::Awake() {
    pointerMovement = gameObject().GetComponent<PointerMovement>();
    if (!pointerMovement) engine::LogError("snowball '{}' has no PointerMovement and cannot fly", gameObject().name);
}

engine::Vector2 BulletSnow::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void BulletSnow::Fire(const engine::Vector3& point) {
    ProjectileHit::FireStraight(transform(), pointerMovement.Get(), point, [this] { DestroyBullet(); });
}

void BulletSnow::Burst() { PoolingManager::GetObjectPooled(explosiveSource, transform().position()); }

void BulletSnow::DestroyBullet() {
    Burst();
    for (engine::GameObject* target : FindTargets()) {
        if (auto* damageable = target->GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
    }
    gameObject().SetActive(false);
}

void BulletSnow::TakeDamage(Damager*) {
    // A ball that is already switched off ignores damage, so it does not burst again.
    if (gameObject().activeSelf()) DestroyBullet();
}

void BulletSnow::Hit(engine::Collider2D& other) {
    if (auto* damageable = other.gameObject().GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
    Burst();
    ProjectileHit::Push(other, pointerMovement ? pointerMovement->direction : engine::Vector2::zero, kPush);
}

void BulletSnow::OnTarget(engine::Collider2D& other) { Hit(other); }

void BulletSnow::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameObject().activeInHierarchy()) return;
    if (GameExtension::EqualsLayer(other, layerTarget)) OnTarget(other);
    // An override of OnTarget may have ended the ball, so the state is checked again before a
    // block can burst it a second time.
    if (!gameObject().activeInHierarchy()) return;
    if (pointerMovement && GameExtension::EqualsLayer(other, pointerMovement->layerBlock)) OnBlock();
}
