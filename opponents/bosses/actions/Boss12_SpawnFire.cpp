/*
 * Drops pooled fire patches by distance or by age, comparing the boss with pointCurrent, the place
 * of the last patch, and t, the seconds since it.
 */
#include "opponents/bosses/actions/Boss12_SpawnFire.h"

#include "battle/damage/BossDamagerCaculate.h"
#include "battle/projectiles/Burn.h"
#include "core/pools/PoolingManager.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void Boss12_SpawnFire::Update() {
    const engine::Vector3 me = transform().position();
    // Either cause resets both values, so moving also restarts the 15 s count. A move of 5 units
    // in one frame leaves a single patch, at the new position.
    if (engine::Vector2::Distance({me.x, me.y}, {pointCurrent.x, pointCurrent.y}) > kStep || t > kLife) {
        t = 0.0f;
        pointCurrent = me;
        if (engine::GameObject* patch = PoolingManager::GetObjectPooled(fireSource, me)) {
            if (auto* burn = patch->GetComponent<Burn>()) {
                burn->damager = Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = this};
                burn->layerTarget = layerTarget;
                burn->Range = 1.0f;
                burn->timeLife = kLife;
                burn->Action();
            }
        }
    }
    t += engine::Time::deltaTime();
}
