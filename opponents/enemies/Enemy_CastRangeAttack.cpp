/*
 * OnObjectInited starts a loop that waits timeAttack, plays the attack, then waits for the time
 * PlayOnce returns. The balls leave in OnAttackEvent, not in the loop. The gun is turned once per
 * volley, before any muzzle position is read.
 */
#include "opponents/enemies/Enemy_CastRangeAttack.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "opponents/bosses/projectiles/Boss1_Bullet.h"

void Enemy_CastRangeAttack::OnObjectInited() {
    StopAllCoroutines();
    StartCoroutine(IEAttack());
}

engine::Routine Enemy_CastRangeAttack::IEAttack() {
    while (true) {
        co_await engine::WaitForSeconds(timeAttack);
        co_await engine::WaitForSeconds(PlayOnce(skeletonAnimation.Get(), stateAttack, 1, 0.2f));
    }
}

void Enemy_CastRangeAttack::OnAttackEvent() {
    if (engine::Transform* gun = towerGun.Get()) {
        const engine::Vector3 d = HeroPosition() - gun->position();
        // A zero direction has no angle to turn to, so the gun keeps its aim when the hero is
        // exactly on it.
        if (d.x != 0.0f || d.y != 0.0f) gun->SetUp({d.x, d.y, 0.0f});
    }
    for (const engine::Ref<engine::Transform>& muzzle : shootpos) {
        // An unset muzzle or a failed fetch skips one ball, not the volley.
        if (!muzzle) continue;
        engine::GameObject* shot = PoolingManager::GetObjectPooled(miniBossBullet, muzzle->position());
        Boss1_Bullet* ball = shot ? shot->GetComponent<Boss1_Bullet>() : nullptr;
        if (!ball) continue;
        if (_isradiateAtk) shot->transform().SetRotation(muzzle->rotation());
        ball->Fire(muzzle->position(), false, true);
        ball->damager = damager();
        ball->layerTarget = layerTarget;
    }
}
