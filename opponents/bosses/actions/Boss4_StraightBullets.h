#pragma once
// The fourth boss's aimed shot: one bullet at the hero on every event of its attack animation, so
// the animation decides how many shots a play fires. It aims from the boss's centre, so a shot
// from an offset muzzle crosses the line between the boss and the hero.
#include "opponents/bosses/actions/BossAimedShot.h"

class Boss4_StraightBullets : public BossAimedShot {
public:
    Boss4_StraightBullets() : BossAimedShot({.track = 1, .mix = 0.2f, .pace = 4.0f, .sound = "strong_shoots"}) {}

protected:
    void Fire() override;
};
