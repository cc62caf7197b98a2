/*
 * Awake finds the health and shield on the same object, and TakeDamage runs a packet past them. An
 * accepted hit changes health first, then spawns effects, then raises the signals, so listeners to
 * onHitted already read the new health. KnockedDown is the shortcut that consults no shield and
 * raises no onHitted.
 */
#include "battle/damage/Base_TakeDamage.h"

#include <algorithm>

#include "battle/damage/Damager.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"

namespace {
// The hit effects are drawn for a fighter of this radius.
constexpr float kEffectRadius = 0.15f;
}  // namespace

void Base_TakeDamage::Awake() {
    data = GetComponent<Base_Data>();
    shield = GetComponent<Base_Shield>();
    if (!data) engine::LogWarningOnce("Base_TakeDamage.data", "{}: takes damage without a Base_Data", gameObject().Path());
}

void Base_TakeDamage::TakeDamage(Damager* damager) {
    Base_Data* health = data.Get();
    if (!health || damager == nullptr || health->hp <= 0.0f) return;
    if (Base_Shield* s = shield.Get(); s && s->count > 0) return;

    // A hit of 30 on 20 health leaves -10; a packet of -50 on 80 of 100 stops at 100.
    health->hp = std::min(health->hp - damager->damage, health->maxHp);
    health->onHpChanged.Invoke(health->hp, health->maxHp);

    if (damager->effect) {
        if (engine::GameObject* fx = PoolingManager::GetObjectPooled(damager->effect, &transform())) {
            fx->transform().SetLocalScale(engine::Vector3::one * EffectScale());
        }
    }
    if (damager->info == DamagerInfo::crit) {
        PoolingManager::GetObjectPooled("CritHit", &transform());
    } else if (damager->info == DamagerInfo::miss) {
        PoolingManager::GetObjectPooled("MissHit", &transform());
    }

    onHitted.Invoke();
    // Health is read again here, so a change made by an onHitted listener counts towards the
    // knockdown.
    if (health->hp <= 0.0f) onKnockedDown.Invoke();
}

void Base_TakeDamage::KnockedDown() {
    Base_Data* health = data.Get();
    if (!health) return;
    health->hp = health->maxHp > 0.0f ? 0.0f : health->maxHp;
    health->onHpChanged.Invoke(health->hp, health->maxHp);
    onKnockedDown.Invoke();
}

float Base_TakeDamage::EffectScale() const {
    auto* circle = GetComponent<engine::CircleCollider2D>();
    if (!circle) return 1.0f;
    // A radius of 0.3 gives scale 2; without a circle the effect keeps scale 1.
    return circle->radius() / kEffectRadius;
}
