/*
 * Waits for the warning animation's event, then hands its damager to a pooled meteor and fires it
 * at pos. Whoever places the mark must have set both by then.
 */
#include "opponents/bosses/projectiles/Boss10_SpawnMetoer.h"

#include "core/pools/PoolingManager.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/projectiles/Boss10_Metoer.h"

void Boss10_SpawnMetoer::OffWarning() {
    // From (5, 10) away the fall is about 11.2 units, some 0.56 s at kSpeed.
    if (engine::GameObject* rock = PoolingManager::GetObjectPooled(rocketSource, pos + engine::Vector3(5.0f, 10.0f, 0.0f))) {
        if (auto* meteor = rock->GetComponent<Boss10_Metoer>()) {
            meteor->damager = damager;
            meteor->Fire(pos, Boss10_Metoer::kSpeed, {});
        }
    }
    gameObject().SetActive(false);
}

void Boss10_SpawnMetoer::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.Is("OffWarning")) OffWarning();
}
