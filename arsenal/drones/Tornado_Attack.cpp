/*
 * Takes a storm from the pool at the drone's position and sends it to where the target stands at
 * release.
 */
#include "arsenal/drones/Tornado_Attack.h"

#include "engine/object/GameObject.h"
#include "arsenal/drones/TornadoStorm.h"
#include "core/pools/PoolingManager.h"

void Tornado_Attack::Release(engine::GameObject& at) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(tornadoStormSource, transform().position());
    auto* storm = o ? o->GetComponent<TornadoStorm>() : nullptr;
    if (!storm) return;
    // Packet and layers go in before Fire, since a pooled storm may still hold those of an earlier
    // flight.
    storm->damager = damager();
    storm->layerTarget = layerTarget();
    // The storm faces its own flight.
    storm->Fire(at.transform().position());
}
