#pragma once
// The sixth boss's homing shot: on every event of its attack animation a bullet leaves the
// muzzle and follows the hero.
#include "opponents/bosses/actions/BossAimedShot.h"

class Boss6_StraightBullet : public BossAimedShot {
public:
    Boss6_StraightBullet() : BossAimedShot({.track = 1, .mix = 0.2f, .pace = 6.0f, .sound = "boss6_attack2"}) {}

protected:
    void Fire() override;
};
