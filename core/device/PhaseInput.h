#pragma once
// Touch questions asked the same way on a phone and on a desktop. With touch support they ask the
// fingers; without it the left mouse button stands for one finger: began on the frame it goes
// down, moved or stationary while it is held, ended on the frame it comes up.
#include <cstdint>

#include "engine/input/Touch.h"

namespace engine {
class GameObject;
}

class PhaseInput {
public:
    // Whether any current touch is in this phase.
    static bool IsTouch(engine::TouchPhase phase);
    static bool IsTouchDown() { return IsTouch(engine::TouchPhase::Began); }
    static bool IsTouchUp() { return IsTouch(engine::TouchPhase::Ended); }

    // Interface ray casts at the pointers (every touch, or the mouse without touch support).
    // Whether any of them hits an interface element at all...
    static bool IsPointerOverInterface();
    // ...this object or one below it...
    static bool IsPointerOverInterface(const engine::GameObject& object);
    // ...an element on a layer of the mask...
    static bool IsPointerOverInterface(std::uint32_t layerMask);
    // ...or the same at one touch only.
    static bool IsPointerOverInterface(const engine::Touch& touch, std::uint32_t layerMask);
};
