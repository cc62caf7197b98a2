#pragma once
// The ninth boss's aimed shot. It aims from its muzzle rather than from its centre, so the shot
// heads straight at the hero however far the muzzle sits from the body.
#include "engine/math/Vector2.h"
#include "opponents/bosses/actions/BossAimedShot.h"

class Boss9_StaightBullet : public BossAimedShot {
public:
    Boss9_StaightBullet() : BossAimedShot({.track = 1, .mix = 0.0f, .pace = 3.0f, .sound = "boss9_attack1"}) {}

    // The aim of the last shot.
    engine::Vector2 direction;

protected:
    void Fire() override;
};
