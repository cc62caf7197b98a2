/*
 * Flies straight through PointerMovement and deals its damage on trigger contacts, going on after
 * a hit. The flag destroyed_ and the collider change together: DestroyBullet shuts both down for
 * the time the bullet is sinking, and Fire restores both for the next use.
 */
#include "opponents/bosses/projectiles/BulletBoss2.h"

#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/GameExtension.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void BulletBoss2::Awake() {
    pointerMovement = gameObject().GetComponent<PointerMovement>();
    if (!pointerMovement) engine::LogError("BulletBoss2 '{}' has no PointerMovement and cannot fly", gameObject().name);
    col = gameObject().GetComponent<engine::Collider2D>();
}

void BulletBoss2::Fire(const engine::Vector3& point) {
    destroyed_ = false;
    if (engine::Collider2D* c = col.Get()) c->SetEnabled(true);
    ProjectileHit::FireStraight(transform(), pointerMovement.Get(), point, [this] { DestroyBullet(); });
}

void BulletBoss2::DestroyBullet() {
    // A blocking collider and the end of the flight can both lead here; the second call must not
    // start the removal again.
    if (destroyed_) return;
    destroyed_ = true;
    if (engine::Collider2D* c = col.Get()) c->SetEnabled(false);
    GameExtension::SetOff(gameObject(), 2.0f, -1000.0f);
}

void BulletBoss2::OnTriggerEnter2D(engine::Collider2D& other) {
    if (destroyed_ || !gameObject().activeInHierarchy()) return;
    const engine::Vector2 direction = pointerMovement ? pointerMovement->direction : engine::Vector2::zero;
    if (ProjectileHit::Hit(other, layerTarget, damager)) ProjectileHit::Push(other, direction, 200.0f);
    // Checked apart from the hit, so a collider on both layer sets is hurt and also stops the
    // bullet.
    if (pointerMovement && GameExtension::EqualsLayer(other, pointerMovement->layerBlock)) DestroyBullet();
}
