#pragma once
// A button for testers only: shown when the settings' test switch is on, hidden otherwise.
#include "engine/object/Behaviour.h"

class ButtonTest : public engine::Behaviour {
public:
    void Start() override;
};
