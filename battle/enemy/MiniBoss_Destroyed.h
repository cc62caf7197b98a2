#pragma once
// A mini boss dies like any enemy, with an explosion sized to its body.
#include "battle/enemy/Enemy_Destroyed.h"

class MiniBoss_Destroyed : public Enemy_Destroyed {
public:
    // The body radius the explosion is drawn for.
    static constexpr float kBaseRadius = 0.3f;

protected:
    void SpawnDestroyExplosive() override;
};
