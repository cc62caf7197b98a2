/*
 * Lists its child blocks in Awake, counts down while it is enabled, and at zero places an effect
 * at each remaining block before switching the whole wall off.
 */
#include "opponents/bosses/IceWallController.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void IceWallController::Awake() {
    iceBarrier.clear();
    for (int i = 0; i < transform().childCount(); ++i) iceBarrier.emplace_back(&transform().GetChild(i).gameObject());
}

void IceWallController::Update() {
    timeLeft_ -= engine::Time::deltaTime();
    if (timeLeft_ > 0.0f) return;
    for (const auto& block : iceBarrier) {
        if (const engine::GameObject* b = block.Get()) PoolingManager::GetObjectPooled(explodeEffet, b->transform().position());
    }
    gameObject().SetActive(false);
}
