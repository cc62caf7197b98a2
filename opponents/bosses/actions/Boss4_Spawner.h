#pragma once
// Boss 4's ring of ten summoning marks, 5 units out.
#include "opponents/bosses/actions/BossRingSpawner.h"

class Boss4_Spawner : public BossRingSpawner {
public:
    Boss4_Spawner() : BossRingSpawner(5.0f) {}

    float Action() override {
        PlayAttack();
        return 3.5f;
    }
};
