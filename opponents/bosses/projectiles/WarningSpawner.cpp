/*
 * Switching the mark on starts the countdown that ends in Spawn; Spawn is public and can also be
 * called directly.
 */
#include "opponents/bosses/projectiles/WarningSpawner.h"

#include "battle/damage/ObjectInit.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

void WarningSpawner::OnEnable() { StartCoroutine(IESpawn()); }

engine::Routine WarningSpawner::IESpawn() {
    // The wait lets the caller set spawnSource after switching the mark on, as it is read only in
    // Spawn.
    co_await engine::WaitForSeconds(kDelay);
    Spawn();
}

void WarningSpawner::Spawn() {
    const engine::Vector3 at = transform().position();
    PoolingManager::GetObjectPooled(explosiveObj, at);
    if (engine::GameObject* enemy = PoolingManager::GetObjectPooled(spawnSource, at)) {
        if (auto* init = enemy->GetComponent<ObjectInit>()) init->InitObject();
    }
    gameObject().SetActive(false);
}
