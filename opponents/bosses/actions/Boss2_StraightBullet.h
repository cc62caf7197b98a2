#pragma once
// The second boss's aimed shot. Unlike the other numbered moves it runs no sequence: the body
// turns from the start of the play until the shot leaves, and each event of the attack animation
// fires one bullet.
#include "opponents/bosses/actions/BossAimedShot.h"

class Boss2_StraightBullet : public BossAimedShot {
public:
    Boss2_StraightBullet() : BossAimedShot({.track = 1, .mix = 0.2f, .pace = 4.0f, .sound = "boss2_attack2"}) {}

    bool canRotate = false;

    float Action() override;

protected:
    void Fire() override;
    bool Turning() const override { return canRotate; }
};
