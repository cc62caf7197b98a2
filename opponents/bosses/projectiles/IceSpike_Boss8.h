#pragma once
// The eighth boss's spreading ring of ice: from two units it widens by 0.8 five times, 0.1 s
// apart, and every step hurts everything inside it, so what stands close is hit at every step.
// Its template ends it.
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "engine/sequence/Routine.h"

class IceSpike_Boss8 : public Base_FindTarget {
public:
    static constexpr float kStart = 2.0f;
    static constexpr float kGrowth = 0.8f;
    static constexpr int kSteps = 5;

    Damager damager;
    float Range = kStart;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }

    void Fire();
    engine::Routine IEAction();
};
