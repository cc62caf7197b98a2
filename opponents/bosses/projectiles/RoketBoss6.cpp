/*
 * Fire starts a short wait, after which PointerMovement carries the rocket to the target and calls
 * Arrive, which does the area damage. Contacts on the way go to OnTriggerEnter2D: a target is hurt
 * and the flight goes on, while a blocking layer ends it.
 */
#include "opponents/bosses/projectiles/RoketBoss6.h"

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/sequence/Waits.h"

void RoketBoss6::Awake() { movement = GetComponent<PointerMovement>(); }

void RoketBoss6::Fire(const engine::Vector3& target) {
    // Drops a launch still waiting from an earlier Fire, so that only the newest target reaches
    // the mover.
    StopAllCoroutines();
    StartCoroutine(IEFire(target));
}

engine::Routine RoketBoss6::IEFire(engine::Vector3 target) {
    co_await engine::WaitForSeconds(0.1f);
    if (PointerMovement* mover = movement.Get()) mover->SetDestination(target, [this] { Arrive(); });
}

void RoketBoss6::Burst() {
    if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, transform().position());
}

void RoketBoss6::OnTriggerEnter2D(engine::Collider2D& other) {
    // A contact reported once the rocket is switched off must not hurt or burst again.
    if (!gameObject().activeInHierarchy()) return;
    if (GameExtension::EqualsLayer(other, layerTarget)) {
        if (auto* d = other.gameObject().GetComponent<IDamageable>()) {
            Damager packet{.damage = damage, .taker = this};
            d->TakeDamage(&packet);
        }
        Burst();
        return;
    }
    PointerMovement* mover = movement.Get();
    if (mover && GameExtension::EqualsLayer(other, mover->layerBlock)) {
        // A blocked rocket bursts without the area search, which belongs to Arrive.
        mover->Stop();
        Burst();
        gameObject().SetActive(false);
    }
}

void RoketBoss6::Arrive() {
    for (engine::GameObject* target : FindTargets()) {
        Damager packet{.damage = damage, .taker = this};
        if (auto* d = target->GetComponent<IDamageable>()) d->TakeDamage(&packet);
    }
    if (PointerMovement* mover = movement.Get()) mover->Stop();
    Burst();
    gameObject().SetActive(false);
}
