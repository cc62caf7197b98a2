#pragma once
// The seventh boss's spread: on every event one bullet leaves each muzzle, outward in the plane
// from the boss's centre through it.
#include <vector>

#include "opponents/bosses/actions/BossAimedShot.h"

class Boss7_RadianBulletAttack : public BossAimedShot {
public:
    Boss7_RadianBulletAttack() : BossAimedShot({.track = 1, .mix = 0.2f, .pace = 6.0f, .sound = "boss7_attack3"}) {}

    std::vector<engine::Ref<engine::Transform>> posAttacks;

    // One bullet from every muzzle.
    void Fire() override;
};
