/*
 * Drops poison pools around the main camera at random intervals for as long as its coroutine runs.
 * The mode and difficulty are checked once, at start.
 */
#include "battle/waves/PoisonSpawner.h"

#include "battle/camera/CameraManager.h"
#include "battle/projectiles/Burn.h"
#include "core/pools/PoolingManager.h"
#include "core/state/GameSetup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"

Damager PoisonSpawner::damager() {
    Damager out;
    out.taker = this;
    // Stage 1 deals the base damage and stage 6 twice as much: 10 becomes 10 * (5 * 0.2 + 1) = 20.
    out.damage = damage * (static_cast<float>(GameSetup::stageSelected - 1) * 0.2f + 1.0f);
    return out;
}

void PoisonSpawner::Start() {
    if (engine::Camera* cam = CameraManager::GetCamera("main")) screen = &cam->transform();
    if (Enabled(GameSetup::gameMode, GameSetup::gameLevel)) StartCoroutine(IESpawn(this));
}

engine::Routine PoisonSpawner::IESpawn(PoisonSpawner* self) {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(self->timeSpawns.x, self->timeSpawns.y));
        const engine::Vector3 centre = self->screen ? self->screen->position() : engine::Vector3{};
        // Pools fall in an area 10 wide and 20 tall around the camera.
        const engine::Vector3 at{centre.x + engine::Random::Range(-5.0f, 5.0f), centre.y + engine::Random::Range(-10.0f, 10.0f), 0.0f};
        engine::GameObject* pool = PoolingManager::GetObjectPooled(self->poisonSource.Get(), at);
        Burn* burn = pool ? pool->GetComponent<Burn>() : nullptr;
        if (!burn) continue;
        // Pooled objects are reused, so every value is written afresh before Action starts the
        // pool.
        burn->damager = self->damager();
        burn->Range = self->range;
        burn->timeLife = self->timeLife;
        burn->Action();
    }
}
