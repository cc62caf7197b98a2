/*
 * The switch-off itself triggers the release, so no caller has to announce a death; each summon is
 * fetched from the pool, then initialised.
 */
#include "opponents/enemies/EnemySumon.h"

#include "battle/damage/ObjectInit.h"
#include "core/pools/PoolingManager.h"
#include "engine/scene/Scene.h"

void EnemySumon::OnDisable() {
    if (gameObject().scene().IsUnloading() || gameObject().IsDestroying()) return;
    const engine::Vector3 at = transform().position();
    for (int i = 0; i < kCount; ++i) {
        engine::GameObject* summon = PoolingManager::GetObjectPooled(smallEnemy, at);
        // A failed fetch costs only that summon.
        if (!summon) continue;
        if (auto* init = summon->GetComponent<ObjectInit>()) init->InitObject();
    }
}
