#pragma once
// The sweeping grid of the menu backdrop: the material float "_OY" runs from range.x to range.y,
// rests a random while, and starts again. It runs on real time.
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

class ScifiNet : public engine::Behaviour {
public:
    engine::Vector2 range{-1.0f, 1.0f};
    // Real seconds of rest between sweeps, drawn between x and y.
    engine::Vector2 timeLoop{1.0f, 5.0f};
    float speed = 1.0f;

    void OnEnable() override;

private:
    engine::Routine IELoop();
};
