/*
 * The standard loop is started at set-up, and the attack event fetches a pooled bullet, gives it
 * damage and layers, then fires it. A failed fetch skips that shot.
 */
#include "opponents/enemies/Enemy_ClusterBullets.h"

#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/ProjectileHit.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"

void Enemy_ClusterBullets::OnObjectInited() {
    StopAllCoroutines();
    StartCoroutine(IEStandard(skeletonAnimation, affect, stateAttack, 1, 0.2f, timeAttack));
}

void Enemy_ClusterBullets::OnAttackEvent() {
    const engine::Vector3 from = transform().position();
    const engine::Vector2 d = ProjectileHit::PlanarDirection(from, HeroPosition());
    const engine::Vector3 muzzle = posAttack ? posAttack->position() : from;
    engine::GameObject* shot = PoolingManager::GetObjectPooled(bulletSource, muzzle);
    Bullet* bullet = shot ? shot->GetComponent<Bullet>() : nullptr;
    if (!bullet) return;
    bullet->damager = damager();
    bullet->layerTarget = layerTarget;
    // The aim point is measured from the enemy's position, not the muzzle: a direction of (0.6,
    // 0.8) gives an offset of (12, 16).
    bullet->Fire(from + engine::Vector3(d.x, d.y, 0.0f) * 20.0f);
}
