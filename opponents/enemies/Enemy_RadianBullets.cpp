/*
 * The loop started at set-up plays the attack animation, and an event of that animation fires a
 * ring of pooled bullets from the enemy's position.
 */
#include "opponents/enemies/Enemy_RadianBullets.h"

#include "battle/projectiles/Bullet.h"
#include "core/pools/PoolingManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"

void Enemy_RadianBullets::OnObjectInited() {
    // Set-up can run again on the same object; without this stop a second loop would fire beside
    // the first.
    StopAllCoroutines();
    StartCoroutine(IEStandard(skeletonAnimation, affect, stateAttack, 1, 0.0f, timeAttack));
}

void Enemy_RadianBullets::OnAttackEvent() {
    if (countFire <= 0) return;
    const engine::Vector3 from = transform().position();
    for (int i = 0; i < countFire; ++i) {
        // Ten bullets give 36-degree steps, so i = 3 points at 108 degrees.
        const float rad = static_cast<float>(Angle(i, countFire)) * engine::Mathf::Deg2Rad;
        engine::GameObject* shot = PoolingManager::GetObjectPooled(bulletSource, from);
        Bullet* bullet = shot ? shot->GetComponent<Bullet>() : nullptr;
        if (!bullet) continue;
        bullet->damager = damager();
        bullet->layerTarget = layerTarget;
        bullet->Fire(from + engine::Vector3(engine::Mathf::Cos(rad), engine::Mathf::Sin(rad), 0.0f) * 20.0f);
    }
}
