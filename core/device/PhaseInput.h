#pragma once
// Touch questions asked the same way on a phone and on a desktop. With touch support they ask the
// fingers; without it the left mouse button stands for one finger: began on the frame it goes
// down, moved or stationary while it is held, ended on the frame it comes up.
#include "engine/input/Touch.h"

class PhaseInput {
public:
    // Whether any current touch is in this phase.
    static bool IsTouch(engine::TouchPhase phase);
    static bool IsTouchDown() { return IsTouch(engine::TouchPhase::Began); }
    static bool IsTouchUp() { return IsTouch(engine::TouchPhase::Ended); }
};
