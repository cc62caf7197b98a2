/*
 * The whole strike happens inside one call to Fire: damage first, then the summons, then the sound
 * and the timed switch-off.
 */
#include "opponents/bosses/projectiles/PointerLightningSpawner_Boss1.h"

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/damage/ObjectInit.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

void PointerLightningSpawner_Boss1::Fire(const engine::Vector3& point) {
    // The move must come before FindTargets: posCheck reads this position, so a later move would
    // search around the old place.
    transform().SetPosition(point);
    for (engine::GameObject* target : FindTargets()) {
        if (auto* d = target->GetComponent<IDamageable>()) d->TakeDamage(&damager);
    }
    if (!listEnemySpawners.empty()) {
        for (int i = 0; i < kSummons; ++i) {
            // Each draw is independent, so one template may come up twice or three times.
            const int pick = engine::Random::Range(0, static_cast<int>(listEnemySpawners.size()));
            engine::GameObject* enemy = PoolingManager::GetObjectPooled(listEnemySpawners[static_cast<std::size_t>(pick)], point);
            if (!enemy) continue;
            if (auto* init = enemy->GetComponent<ObjectInit>()) init->InitObject();
        }
    }
    AudioManager::PlaySoundStatic("lightning_shoots");
    GameExtension::SetOff(gameObject(), 2.0f, 0.0f);
}
