/*
 * Takes a ring from the pool for each attack, copies the current packet, mask and size into it,
 * and calls Action last, since the ring's routine works from those values.
 */
#include "arsenal/heroes/hadad/CircleLightning_Attack.h"

#include "arsenal/heroes/hadad/CircleLightning.h"
#include "core/pools/PoolingManager.h"

void CircleLightning_Attack::OnLevel(int level) {
    activate = true;
    // Level 6 is the first that makes the ring shrink back.
    max = level > 5;
    Read(database->sizes, level, size);
    ResetAttack();
}

void CircleLightning_Attack::Attack() {
    engine::GameObject* o = PoolingManager::GetObjectPooled(cirlceLightningSource, transform().position());
    auto* ring = o ? o->GetComponent<CircleLightning>() : nullptr;
    if (!ring) return;
    ring->damager = damager();
    ring->layerTarget = layerTarget;
    ring->size = size;
    ring->isMax = max;
    ring->Action();
}
