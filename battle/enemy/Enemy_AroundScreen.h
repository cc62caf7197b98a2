#pragma once
// Brings back enemies the hero has left far behind: past 20 units from the play camera an enemy
// jumps to a random point on a ring of 14 around it, just off screen, so the pressure stays on.
#include "engine/object/Behaviour.h"

class Enemy_AroundScreen : public engine::Behaviour {
public:
    static constexpr float kDistanceFar = 20.0f;
    static constexpr float kRadiusBack = 14.0f;

    void Update() override;
};
