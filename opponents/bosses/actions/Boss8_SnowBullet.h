#pragma once
// The eighth boss's big snowball, thrown at the hero on every event of three plays; it splits in
// flight.
#include "opponents/bosses/actions/BossSnowThrow.h"

class Boss8_SnowBullet : public BossSnowThrow {
public:
    static constexpr float kAngles[1] = {0.0f};

    Boss8_SnowBullet() : BossSnowThrow({.track = 1, .mix = 0.0f, .pace = 6.0f, .sound = "boss8_attack2", .plays = 3}, kAngles) {}
};
