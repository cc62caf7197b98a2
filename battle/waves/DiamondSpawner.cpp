/*
 * Takes gems from the pool once at start, scatters them around the world origin and adds them to
 * the stage controller's list.
 */
#include "battle/waves/DiamondSpawner.h"

#include "battle/pickups/ItemDiamond.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

void DiamondSpawner::Start() {
    const engine::TemplateRef source = diamondSource.Get();
    for (int i = 0; i < kCount; ++i) {
        // Each axis has its own draw, so the gems fill a 10 by 10 square, not a circle.
        const float x = engine::Random::Range(-kSpread, kSpread);
        const float y = engine::Random::Range(-kSpread, kSpread);
        engine::GameObject* gem = PoolingManager::GetObjectPooled(source, engine::Vector3{x, y, 0.0f});
        auto* diamond = gem ? gem->GetComponent<ItemDiamond>() : nullptr;
        if (diamond && GamePlay_Controller::Instance) GamePlay_Controller::Instance->listDiamond.push_back(diamond);
    }
}
