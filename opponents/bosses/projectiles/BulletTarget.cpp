/*
 * Chases a moving transform until one of several endings. Home starts the pursuit and a lifetime
 * timer; arrival, the timer, a blocking collider and incoming damage all go through DestroyBullet,
 * which shows explosiveSource and deactivates the object.
 */
#include "opponents/bosses/projectiles/BulletTarget.h"

#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void BulletTarget::Awake() {
    targetMovement = gameObject().GetComponent<TargetMovement>();
    if (!targetMovement) engine::LogError("{} '{}' has no TargetMovement and cannot home", "BulletTarget", gameObject().name);
}

void BulletTarget::Fire(engine::Transform& target) { Home(target); }

void BulletTarget::Home(engine::Transform& target) {
    // A new shot drops the old timer: with a timeLife of 5, firing again after 3 seconds would
    // otherwise end the new flight after 2.
    CancelInvoke("DestroyBullet");
    if (targetMovement) {
        targetMovement->StopAll();
        targetMovement->SetTarget(target, [this] { DestroyBullet(); });
    }
    GameExtension::LookAt(transform(), engine::Vector2::up, target.position());
    Invoke("DestroyBullet", [this] { DestroyBullet(); }, timeLife);
}

void BulletTarget::DestroyBullet() {
    CancelInvoke("DestroyBullet");
    // More than one ending can arrive for the same flight, and only the first may show a burst.
    if (!gameObject().activeSelf()) return;
    PoolingManager::GetObjectPooled(explosiveSource, transform().position());
    gameObject().SetActive(false);
}

void BulletTarget::TakeDamage(Damager*) { DestroyBullet(); }

void BulletTarget::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameObject().activeInHierarchy()) return;
    if (ProjectileHit::Hit(other, layerTarget, damager) && BurstOnHit()) {
        PoolingManager::GetObjectPooled(explosiveSource, transform().position());
    }
    if (targetMovement && GameExtension::EqualsLayer(other, targetMovement->layerBlock)) DestroyBullet();
}
