/*
 * On the warning animation's event it takes a rocket from the pool, fires it straight down at the
 * mark's own position and removes the mark. For a mark at (3, 2) the rocket starts at (3, 12).
 */
#include "opponents/bosses/projectiles/Boss6_RocketSpawn.h"

#include "core/pools/PoolingManager.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/projectiles/RoketBoss6.h"

void Boss6_RocketSpawn::OffWarning() {
    const engine::Vector3 at = transform().position();
    if (engine::GameObject* shot = PoolingManager::GetObjectPooled(rocketSource, at + engine::Vector3(0.0f, 10.0f, 0.0f))) {
        if (auto* rocket = shot->GetComponent<RoketBoss6>()) rocket->Fire(at);
    }
    gameObject().SetActive(false);
}

void Boss6_RocketSpawn::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.Is("OffWarning")) OffWarning();
}
