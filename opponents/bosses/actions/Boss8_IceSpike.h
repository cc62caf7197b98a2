#pragma once
// The eighth boss's ice ring: a warning shows around the boss while it winds up on its second
// track, and the event raises a widening ring of spikes in its place.
#include "opponents/bosses/actions/BossAimedShot.h"

class Boss8_IceSpike : public BossAimedShot {
public:
    Boss8_IceSpike() : BossAimedShot({.track = 2, .mix = 0.0f, .pace = 3.0f, .sound = "boss8_attack3"}) {}

    engine::TemplateRef warningObj;
    // The marker of the running move.
    engine::Ref<engine::GameObject> warning;

protected:
    void BeginAction() override;
    void Fire() override;
};
