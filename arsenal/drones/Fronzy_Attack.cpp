/*
 * Fires one pooled freezing bullet, with damage, freeze time and layers set before Fire. The
 * freeze time is written even without a FronzyData record, as 0, so a reused bullet cannot keep an
 * earlier one.
 */
#include "arsenal/drones/Fronzy_Attack.h"

#include "engine/object/GameObject.h"
#include "battle/projectiles/BulletFreeze.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/drones/FronzyDatabase.h"

void Fronzy_Attack::Release(engine::GameObject& at) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, transform().position());
    auto* bullet = o ? o->GetComponent<BulletFreeze>() : nullptr;
    if (!bullet) return;
    const Drone_Data* owner = data.Get();
    const FronzyData* stats = owner ? owner->Stats<FronzyData>() : nullptr;
    bullet->damager = damager();
    bullet->timeFreeze = stats ? stats->timeFreeze : 0.0f;
    bullet->layerTarget = layerTarget();
    bullet->Fire(at.transform().position());
}
