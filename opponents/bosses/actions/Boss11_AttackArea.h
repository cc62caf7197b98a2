/*
 * Only configures the shared walk-and-slam, with stopping distance and hit radius both 3 units.
 */
#pragma once
// Boss 11's walk-and-slam.
#include "opponents/bosses/actions/BossWalkSlam.h"

class Boss11_AttackArea : public BossWalkSlam {
public:
    Boss11_AttackArea()
        : BossWalkSlam({.stopDistance = 3.0f, .radius = 3.0f, .track = 1, .mix = 0.0f, .turnRate = 3.0f, .sound = "", .pace = 4.0f}) {}
};
