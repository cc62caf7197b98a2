#pragma once
// The whole of the first scene: the privacy gate on a device that never accepted, the remote
// configuration (defaults, a fresh fetch, activation), then the way in. A returning player goes
// to "GameStart"; one who has not won stage 1 yet goes straight into stage 1.
#include "engine/object/Behaviour.h"

class ConfigLoader : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Routine IEStart();
};
