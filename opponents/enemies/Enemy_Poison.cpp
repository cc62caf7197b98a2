/*
 * Start subscribes to the knock-down event, and the handler leaves a pooled Burn where the enemy
 * fell, carrying this enemy's damage, range and duration.
 */
#include "opponents/enemies/Enemy_Poison.h"

#include "battle/damage/Damager.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/projectiles/Burn.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"

void Enemy_Poison::Start() {
    if (auto* intake = GetComponent<Base_TakeDamage>()) intake->onKnockedDown.AddListener(*this, [this] { OnKnockedDown(); });
}

void Enemy_Poison::OnKnockedDown() {
    engine::GameObject* pool = PoolingManager::GetObjectPooled(poisonSource, transform().position());
    Burn* burn = pool ? pool->GetComponent<Burn>() : nullptr;
    if (!burn) return;
    burn->damager = Damager{.damage = damage, .taker = this};
    burn->Range = range;
    burn->timeLife = timeLife;
    // Comes after the fields, so the burn starts with these values and not those of an earlier
    // use.
    burn->Action();
}
