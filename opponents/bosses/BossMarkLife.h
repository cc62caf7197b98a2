#pragma once
// The lifetime of a boss's pooled marker, smoke or beam that no move takes back: each time it is
// switched on it stays `time` seconds of game time, then goes back to its pool.
#include "engine/object/Behaviour.h"
#include "engine/sequence/Routine.h"

class BossMarkLife : public engine::Behaviour {
public:
    struct Def {
        float time = 1.0f;
    };
    void Apply(const Def& def) { time = def.time; }

    float time = 1.0f;

    void OnEnable() override;

private:
    engine::Routine IEOff();
};
