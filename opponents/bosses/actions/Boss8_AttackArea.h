/*
 * Holds settings only; the stop distance and the slam's radius are both 3 units.
 */
#pragma once
// Boss 8's walk-and-slam.
#include "opponents/bosses/actions/BossWalkSlam.h"

class Boss8_AttackArea : public BossWalkSlam {
public:
    Boss8_AttackArea()
        : BossWalkSlam({.stopDistance = 3.0f, .radius = 3.0f, .track = 1, .mix = 0.0f, .turnRate = 3.0f, .sound = "boss8_attack1", .pace = 2.0f}) {}
};
