/*
 * Awake decides whether to listen for the knock-down event; if it does not, the component stays
 * idle. The handler hurts what the search finds, then fetches the effect.
 */
#include "opponents/enemies/Enemy_ExplosiveOnDie.h"

#include "battle/damage/Damager.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/IDamageable.h"
#include "core/pools/PoolingManager.h"
#include "core/state/GameSetup.h"
#include "engine/object/GameObject.h"

bool Enemy_ExplosiveOnDie::Armed() {
    return GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel == GameLevel::veryhard;
}

void Enemy_ExplosiveOnDie::Awake() {
    // Mode and level are read only here, so a later change does not arm or disarm this enemy.
    if (!Armed()) return;
    if (auto* intake = GetComponent<Base_TakeDamage>()) intake->onKnockedDown.AddListener(*this, [this] { OnKnockedDown(); });
}

void Enemy_ExplosiveOnDie::OnKnockedDown() {
    for (engine::GameObject* target : FindTargets()) {
        Damager packet{.damage = damage, .taker = this};
        if (auto* d = target->GetComponent<IDamageable>()) d->TakeDamage(&packet);
    }
    if (engine::GameObject* fx = PoolingManager::GetObjectPooled(explosiveSource, transform().position())) {
        // The effect's scale follows kRadius, so changing the radius alters both.
        fx->transform().SetLocalScale(engine::Vector3::one * kRadius);
    }
}
