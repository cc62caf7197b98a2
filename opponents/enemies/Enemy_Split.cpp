/*
 * Subscribes to the knock-down event of the enemy's damage intake and answers it by placing two
 * pooled children around the spot.
 */
#include "opponents/enemies/Enemy_Split.h"

#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/ObjectInit.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

void Enemy_Split::Start() {
    if (auto* intake = GetComponent<Base_TakeDamage>()) intake->onKnockedDown.AddListener(*this, [this] { OnKnockedDown(); });
}

void Enemy_Split::OnKnockedDown() {
    const engine::Vector3 at = transform().position();
    for (int i = 0; i < 2; ++i) {
        // The axes are drawn separately, so a child lands in a 1 by 1 square, up to about 0.71
        // from the centre.
        const float u = engine::Random::Range(-1.0f, 1.0f);
        const float w = engine::Random::Range(-1.0f, 1.0f);
        engine::GameObject* child = PoolingManager::GetObjectPooled(enemySource, at + engine::Vector3(0.5f * u, 0.5f * w, 0.0f));
        if (!child) continue;
        if (auto* init = child->GetComponent<ObjectInit>()) init->InitObject();
    }
}
