/*
 * Sets the shared leap-slam's two numbers, 8 and 3.
 */
#pragma once
// Boss 1's leap-slam.
#include "opponents/bosses/actions/BossLeapSlam.h"

class Boss1_AttackArea : public BossLeapSlam {
public:
    Boss1_AttackArea() : BossLeapSlam(8.0f, 3.0f) {}
};
