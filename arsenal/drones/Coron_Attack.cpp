/*
 * Places a pooled lightning at the emitter, or at the drone when no emitter is set, and gives it
 * its damage and layers before Fire starts the chain.
 */
#include "arsenal/drones/Coron_Attack.h"

#include "engine/object/GameObject.h"
#include "arsenal/drones/LightningStrike.h"
#include "core/pools/PoolingManager.h"

void Coron_Attack::Release(engine::GameObject& at) {
    const engine::Transform* emitter = posAttack.Get();
    engine::GameObject* o =
        PoolingManager::GetObjectPooled(lightningSource, emitter ? emitter->position() : transform().position());
    auto* strike = o ? o->GetComponent<LightningStrike>() : nullptr;
    if (!strike) return;
    strike->damager = damager();
    strike->layerTarget = layerTarget();
    strike->Fire(transform(), at);
}
