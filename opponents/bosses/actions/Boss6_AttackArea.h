/*
 * Holds settings only; the boss stops at 3 units, the same length as the slam's radius.
 */
#pragma once
// Boss 6's walk-and-slam.
#include "opponents/bosses/actions/BossWalkSlam.h"

class Boss6_AttackArea : public BossWalkSlam {
public:
    Boss6_AttackArea()
        : BossWalkSlam({.stopDistance = 3.0f, .radius = 3.0f, .track = 1, .mix = 0.0f, .turnRate = 3.0f, .sound = "boss6_attack1", .pace = 3.0f}) {}
};
