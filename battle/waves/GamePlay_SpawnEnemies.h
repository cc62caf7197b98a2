#pragma once
// The stage's wave spawner. For now only what the battle core reads of it; the waves, the boss
// waves and the spawning itself come with the wave spawner.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class GamePlay_SpawnEnemies : public engine::Behaviour {
public:
    static inline engine::Ref<GamePlay_SpawnEnemies> Instance;

    // The live enemies.
    std::vector<engine::Ref<engine::GameObject>> enemiesActivate;
    // A boss sequence runs: the run clock stands still.
    bool bossAction = false;
    // From 1.
    int wave = 1;
    // Seconds.
    float waveDuration = 0.0f;
    int maxWave = 0;

    static bool IsBossAction() { return Instance && Instance->bossAction; }
    static int Wave() { return Instance ? Instance->wave : 1; }

    void Awake() override { Instance = this; }
};
