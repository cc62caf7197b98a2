#pragma once
// The fifth boss's aimed shot, from its two muzzles in turn. The turn carries over from one play
// to the next, so a play with an odd number of shots makes the next one start at the other muzzle.
#include "opponents/bosses/actions/BossAimedShot.h"

class Boss5_AttackStraightBullet : public BossAimedShot {
public:
    Boss5_AttackStraightBullet() : BossAimedShot({.track = 1, .mix = 0.2f, .pace = 3.5f, .sound = "strong_shoots"}) {}

    // Unset: the boss root.
    engine::Ref<engine::Transform> posAttack1;
    engine::Ref<engine::Transform> posAttack2;
    // 1 after a shot from the first muzzle, 0 after one from the second.
    int countAttack = 0;

protected:
    void Fire() override;
};
