#pragma once
// The fifth boss's spread: on every event one bullet leaves each muzzle, outward from the boss's
// centre through it, so the spread follows the muzzles as the body turns.
#include <vector>

#include "opponents/bosses/actions/BossAimedShot.h"

class Boss5_RadianBulletAttack : public BossAimedShot {
public:
    Boss5_RadianBulletAttack() : BossAimedShot({.track = 1, .mix = 0.2f, .pace = 4.5f, .sound = ""}) {}

    std::vector<engine::Ref<engine::Transform>> posAttacks;

protected:
    void Fire() override;
};
