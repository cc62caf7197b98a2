#pragma once
// The ninth boss's snow fan: three snowballs on every event of three plays, at the hero and 45
// degrees to either side of it.
#include "opponents/bosses/actions/BossSnowThrow.h"

class Boss9_SnowBullet : public BossSnowThrow {
public:
    // Ball p at (-1)^p x ((p + 1) div 2) x (-45) degrees.
    static constexpr float kAngles[3] = {0.0f, 45.0f, -45.0f};

    Boss9_SnowBullet() : BossSnowThrow({.track = 1, .mix = 0.0f, .pace = 9.0f, .sound = "boss9_attack2", .plays = 3}, kAngles) {}
};
