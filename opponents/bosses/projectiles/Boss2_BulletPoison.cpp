/*
 * Carries the ball to its mark through PointerMovement and does all its harm in DestroyBullet, the
 * arrival callback. There the targets in range take the ball's damage first, then a poison pool
 * and a blast are put on the same spot and the ball goes back to its pool.
 */
#include "opponents/bosses/projectiles/Boss2_BulletPoison.h"

#include "battle/damage/IDamageable.h"
#include "battle/projectiles/Burn.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void Boss2_BulletPoison::Awake() {
    pointerMovement = gameObject().GetComponent<PointerMovement>();
    // The ball stays usable without the component: Fire then turns it but starts no flight.
    if (!pointerMovement) engine::LogError("Boss2_BulletPoison '{}' has no PointerMovement and cannot fly", gameObject().name);
}

engine::Vector2 Boss2_BulletPoison::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void Boss2_BulletPoison::Fire(const engine::Vector3& point) {
    GameExtension::LookAt(transform(), engine::Vector2::up, point);
    if (pointerMovement) pointerMovement->SetDestination(point, [this] { DestroyBullet(); });
}

void Boss2_BulletPoison::DestroyBullet() {
    // The ball is switched off at the end of a landing, so a repeated call does no second round of
    // damage.
    if (!gameObject().activeSelf()) return;
    for (engine::GameObject* target : FindTargets()) {
        if (auto* damageable = target->GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
    }
    const engine::Vector3 spot = transform().position();
    if (engine::GameObject* pool = PoolingManager::GetObjectPooled(poisonSource, spot)) {
        if (auto* burn = pool->GetComponent<Burn>()) {
            burn->damager = damager;
            burn->layerTarget = layerTarget;
            burn->timeLife = kPoolSeconds;
            // The pool covers the same range as the landing hit. All its values are set before
            // Action starts it.
            burn->Range = Range;
            burn->Action();
        } else {
            // With no Burn to run it, nothing here would end the pool object, so it is given back
            // at once.
            pool->SetActive(false);
        }
    }
    PoolingManager::GetObjectPooled(explosiveSource, spot);
    gameObject().SetActive(false);
    AudioManager::PlaySoundStatic("boss2_attack1.1");
}
