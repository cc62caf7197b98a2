/*
 * Each frame compares the enemy's planar position with the last drop point and lays a pooled burn
 * area once the gap exceeds half a unit.
 */
#include "opponents/enemies/Enemy_ScatterPoison.h"

#include "battle/projectiles/Burn.h"
#include "core/pools/PoolingManager.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"

void Enemy_ScatterPoison::Update() {
    const engine::Vector3 me = transform().position();
    if (engine::Vector2::Distance({me.x, me.y}, {pos.x, pos.y}) <= kStep) return;
    // Moved before the pool is asked, so a failed spawn waits for the next step.
    pos = me;
    engine::GameObject* pool = PoolingManager::GetObjectPooled(poisonSource, engine::Vector3(pos.x, pos.y, 0.0f));
    Burn* burn = pool ? pool->GetComponent<Burn>() : nullptr;
    if (!burn) return;
    burn->damager = damager();
    burn->Range = range;
    burn->timeLife = timeLife;
    burn->Action();
}
