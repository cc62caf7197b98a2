#pragma once
// The ninth boss's rolling snowball: on every event of its attack animation a snowball leaves
// the muzzle and follows the hero, growing as it goes.
#include "opponents/bosses/actions/BossAimedShot.h"

class Boss9_SnowBall : public BossAimedShot {
public:
    Boss9_SnowBall() : BossAimedShot({.track = 1, .mix = 0.0f, .pace = 4.0f, .sound = ""}) {}

protected:
    void Fire() override;
};
