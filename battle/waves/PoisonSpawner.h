#pragma once
// Poison pools that keep appearing near the camera in the harder difficulties of normal play.
#include "battle/damage/Damager.h"
#include "core/state/GameEnums.h"
#include "core/tables/NamedTemplate.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Routine.h"

class PoisonSpawner : public engine::Behaviour {
public:
    struct Def {
        NamedTemplate poisonSource;
        engine::Vector2 timeSpawns{5.0f, 10.0f};
        float damage = 0.0f;
        float timeLife = 0.0f;
        float range = 0.0f;
    };
    void Apply(const Def& def) {
        poisonSource = def.poisonSource;
        timeSpawns = def.timeSpawns;
        damage = def.damage;
        timeLife = def.timeLife;
        range = def.range;
    }

    NamedTemplate poisonSource;
    // The shortest and longest pause between two pools.
    engine::Vector2 timeSpawns{5.0f, 10.0f};
    float damage = 0.0f;
    float timeLife = 0.0f;
    float range = 0.0f;
    engine::Ref<engine::Transform> screen;

    static bool Enabled(GameMode mode, GameLevel level) { return mode == GameMode::normal && level != GameLevel::normal; }
    // Later stages' pools hurt more: a fifth more per stage.
    Damager damager();

    void Start() override;

private:
    static engine::Routine IESpawn(PoisonSpawner* self);
};
