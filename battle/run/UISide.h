#pragma once
// Puts the play controls on the side of the screen the player chose in the settings.
#include "engine/object/Behaviour.h"

class UISide : public engine::Behaviour {
public:
    void Start() override;

private:
    void Apply();
};
