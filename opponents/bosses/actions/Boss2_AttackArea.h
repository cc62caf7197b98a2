/*
 * Gives the shared leap-slam the numbers 10 and 5.
 */
#pragma once
// Boss 2's leap-slam.
#include "opponents/bosses/actions/BossLeapSlam.h"

class Boss2_AttackArea : public BossLeapSlam {
public:
    Boss2_AttackArea() : BossLeapSlam(10.0f, 5.0f) {}
};
