#pragma once
// The fourth boss's ring: `countFire` bullets from its centre at even whole-degree steps, fixed in
// world space, on every event of the attack animation, over three plays.
#include "opponents/bosses/actions/BossAimedShot.h"

class Boss4_RadiusBullets : public BossAimedShot {
public:
    Boss4_RadiusBullets() : BossAimedShot({.track = 1, .mix = 0.2f, .pace = 10.0f, .sound = "", .plays = 3}) {}

    int countFire = 10;

    // One bullet from the boss's centre along a unit direction.
    void Fire(const engine::Vector2& direction);

protected:
    void Fire() override;
};
