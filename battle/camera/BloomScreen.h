#pragma once
// Put on an effect so that its appearance flashes the screen.
#include "battle/camera/LightScreen.h"
#include "engine/object/Behaviour.h"

class BloomScreen : public engine::Behaviour {
public:
    float time = 0.0f;

    void OnEnable() override { LightScreen::Action(time); }
};
