#pragma once
// The stage's wave spawner: enemies come around the camera ever faster as the wave goes on, up to
// the record's cap of live enemies; when the wave's time is up the boss comes behind a fence, and
// after the last wave the stage is won.
#include <vector>

#include "core/state/GameEnums.h"
#include "core/tables/NamedTemplate.h"
#include "core/tables/spawns/DataSpawnEnemies.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"

class Hero_Motor;

class GamePlay_SpawnEnemies : public engine::Behaviour {
public:
    struct Def {
        engine::GameObject* bossWarning = nullptr;
        engine::GameObject* stageClearObj = nullptr;
        NamedTemplate specialEnemySource;
        int layerTargetClean = 0;
    };
    void Apply(const Def& def) {
        bossWarning = def.bossWarning;
        stageClearObj = def.stageClearObj;
        specialEnemySource = def.specialEnemySource;
        layerTargetClean = def.layerTargetClean;
    }

    static inline engine::Ref<GamePlay_SpawnEnemies> Instance;

    // The live enemies and bosses, kept by each enemy's manager.
    std::vector<engine::Ref<engine::GameObject>> enemiesActivate;
    // A boss sequence or the stage-clear pause runs: the run clock stands still.
    bool bossAction = false;
    // From 1.
    int wave = 1;
    // Seconds.
    float waveDuration = 0.0f;
    int maxWave = 0;
    int maxEnemies = 0;
    std::vector<EnemySpawnGroup> sourcesWaves;
    std::vector<EnemySpawnAddition> enemySpawnAdditions;
    std::vector<NamedTemplate> bosses;
    engine::Ref<engine::GameObject> bossWarning;
    engine::Ref<engine::GameObject> stageClearObj;
    NamedTemplate specialEnemySource;
    int layerTargetClean = 0;
    engine::Ref<engine::Transform> cameraView;
    engine::Ref<Hero_Motor> playerMotor;

    static bool IsBossAction() { return Instance && Instance->bossAction; }
    static int Wave() { return Instance ? Instance->wave : 1; }
    int WaveDuration() const { return static_cast<int>(waveDuration); }
    int MaxWave() const { return maxWave; }

    // The pause before the next spawn, `clock` seconds into the run: it shrinks as the wave goes
    // on, and the later waves shrink it sooner.
    static float SpawnWait(float clock, float waveDuration, int wave);
    // The entry whose running sum of weights first exceeds `roll`, a draw from [0, total).
    static const EnemySpawn* PickWeighted(const std::vector<EnemySpawn>& spawns, int roll);
    // The spawner's record: the stage's own in normal play, else the mode's.
    static const DataSpawnEnemies* RecordFor(GameMode mode, int stage);
    // Very hard normal play doubles every boss.
    static int BossCount(GameMode mode, GameLevel level);
    // Where the boss fight is fenced in: 3 units from the hero at `degrees`.
    static engine::Vector3 BossPoint(const engine::Vector3& hero, int degrees);

    engine::Transform* player() const;
    float timeGame() const;
    engine::TemplateRef GetEnemy() const;
    void GenerateEnemy(const engine::TemplateRef& source);
    void ClearEnemies();
    void Victory();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine IEWaves(GamePlay_SpawnEnemies* self);
    static engine::Routine IEBoss(GamePlay_SpawnEnemies* self);
    static engine::Routine IEBosslessEnd(GamePlay_SpawnEnemies* self);
    static engine::Routine IEAdditions(GamePlay_SpawnEnemies* self);
};
