#pragma once
// The tenth boss's burning arcs: every event sends one from the next of its four muzzles, bent
// alternately to the left and to the right, to where the hero stands at the shot. The cycle
// carries over from one move to the next.
#include <vector>

#include "opponents/bosses/actions/BossAimedShot.h"

class Boss10_BulletCurve : public BossAimedShot {
public:
    static constexpr int kMuzzles = 4;
    static constexpr float kBend = 4.0f;
    static constexpr float kBlast = 2.0f;

    Boss10_BulletCurve() : BossAimedShot({.track = 1, .mix = 0.0f, .pace = 5.0f, .sound = "strong_shoots"}) {}

    std::vector<engine::Ref<engine::Transform>> posAttacks;
    // The next muzzle, and by its parity the side of the next arc.
    int count = 0;

protected:
    void Fire() override;
};
