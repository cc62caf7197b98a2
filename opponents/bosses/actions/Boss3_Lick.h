/*
 * Adds no behaviour, only the settings for BossWalkSlam, with the animation on track 2.
 */
#pragma once
// Boss 3's walk-and-slam.
#include "opponents/bosses/actions/BossWalkSlam.h"

class Boss3_Lick : public BossWalkSlam {
public:
    Boss3_Lick()
        : BossWalkSlam({.stopDistance = 2.0f, .radius = 4.5f, .track = 2, .mix = 0.2f, .turnRate = 2.0f, .sound = "boss3_attack1", .pace = 5.0f}) {}
};
