#pragma once
// Put on an effect so that its appearance shakes the camera.
#include "battle/camera/CameraVibrate.h"
#include "engine/object/Behaviour.h"

class Vibrator : public engine::Behaviour {
public:
    float time = 1.0f;

    void OnEnable() override { CameraVibrate::Vibrate(time); }
};
