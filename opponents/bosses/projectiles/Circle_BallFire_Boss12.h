#pragma once
// Spins the parent of the twelfth boss's fire balls, so they circle the boss.
#include "engine/object/Behaviour.h"

class Circle_BallFire_Boss12 : public engine::Behaviour {
public:
    struct Def {
        float degreesPerSecond = 100.0f;
    };
    void Apply(const Def& def) { degreesPerSecond = def.degreesPerSecond; }

    float degreesPerSecond = 100.0f;

    void Update() override;
};
