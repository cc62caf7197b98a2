#pragma once
// A summoning mark: 2 s after it is switched on it bursts and the enemy it was given comes up in
// its place, set up.
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/sequence/Routine.h"

class WarningSpawner : public engine::Behaviour {
public:
    static constexpr float kDelay = 2.0f;

    engine::TemplateRef explosiveObj;
    // Given by the boss after the mark is fetched.
    engine::TemplateRef spawnSource;

    void OnEnable() override;
    void Spawn();

private:
    engine::Routine IESpawn();
};

// The marks of bosses 4 and 12 are alike.
class WarningSpawner_Boss4 : public WarningSpawner {};
class WarningSpawner_Boss12 : public WarningSpawner {};
