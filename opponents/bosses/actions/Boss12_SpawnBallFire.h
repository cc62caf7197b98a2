#pragma once
// The twelfth boss's fire ring: each event of its attack animation lights the balls under
// `parentBallFire` one after another, 0.3 s apart; a ball still lit is lit again with a new
// packet.
#include "opponents/bosses/actions/BossAimedShot.h"

class Boss12_SpawnBallFire : public BossAimedShot {
public:
    static constexpr float kGap = 0.3f;

    Boss12_SpawnBallFire() : BossAimedShot({.track = 1, .mix = 0.0f, .pace = 3.0f, .sound = ""}) {}

    engine::Ref<engine::Transform> parentBallFire;

    engine::Routine SpawnBallFire();

protected:
    void Fire() override;
};
