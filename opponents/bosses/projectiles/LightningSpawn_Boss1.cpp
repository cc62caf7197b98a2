/*
 * Waits for an animator event and then hands over to a strike from the pool. Strike copies the
 * target mask, packet, range and spawner list into it before calling its Fire, then deactivates
 * this object. The event's name is ignored, so whatever the catcher reports sets it off.
 */
#include "opponents/bosses/projectiles/LightningSpawn_Boss1.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/projectiles/PointerLightningSpawner_Boss1.h"

void LightningSpawn_Boss1::Awake() {
    if (!eventCatcher) eventCatcher = gameObject().GetComponentInChildren<AnimatorEventCatcher>(true);
    if (AnimatorEventCatcher* catcher = eventCatcher.Get()) catcher->Event.AddListener(*this, [this](std::string_view) { Strike(); });
}

void LightningSpawn_Boss1::Strike() {
    const engine::Vector3 at = transform().position();
    if (engine::GameObject* bolt = PoolingManager::GetObjectPooled(lightningObject, at)) {
        if (auto* strike = bolt->GetComponent<PointerLightningSpawner_Boss1>()) {
            strike->layerTarget = layerTarget;
            strike->damager = damager;
            strike->Range = Range;
            strike->listEnemySpawners = listEnemySpawns;
            strike->Fire(at);
        }
    }
    gameObject().SetActive(false);
}
