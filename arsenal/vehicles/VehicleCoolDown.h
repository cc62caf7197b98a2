#pragma once
// A mark that shows for five seconds each time it is switched on, then hides itself.
#include "engine/object/Behaviour.h"

class VehicleCoolDown : public engine::Behaviour {
public:
    static constexpr float kTime = 5.0f;

    float timing = 0.0f;

    void OnEnable() override { timing = kTime; }
    void Update() override;
};
