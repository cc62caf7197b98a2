#pragma once
// The tenth boss's ring of six: bullet i leaves muzzle i toward the point 15 units out at i x 60
// degrees from the boss's centre, fixed in world space.
#include <vector>

#include "opponents/bosses/actions/BossAimedShot.h"

class Boss10_RadianBulletAttack : public BossAimedShot {
public:
    static constexpr int kBullets = 6;

    Boss10_RadianBulletAttack() : BossAimedShot({.track = 1, .mix = 0.0f, .pace = 6.0f, .sound = ""}) {}

    std::vector<engine::Ref<engine::Transform>> posAttacks;

    // One bullet from muzzle `index` along a unit direction.
    void Fire(const engine::Vector2& direction, int index);

protected:
    void Fire() override;
};
