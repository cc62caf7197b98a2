#pragma once
// Game-facing reads of this frame's input (see InputSystem). Constant within a frame.
#include "engine/input/InputSystem.h"

namespace engine {

class Input {
public:
    static bool touchSupported() { return InputSystem::Current().touchSupported; }
    static int touchCount() { return static_cast<int>(InputSystem::Current().touches().size()); }
    // Listed in the order the fingers went down.
    static Touch GetTouch(int i) {
        const auto& t = InputSystem::Current().touches();
        return (i >= 0 && i < static_cast<int>(t.size())) ? t[static_cast<std::size_t>(i)] : Touch{};
    }
    static bool GetMouseButtonDown(int b) { return InputSystem::Current().mouseDown(b); }
    static bool GetMouseButton(int b) { return InputSystem::Current().mouseHeld(b); }
    static bool GetMouseButtonUp(int b) { return InputSystem::Current().mouseUp(b); }
    static Vector2 mousePosition() { return InputSystem::Current().mousePosition(); }
    static Vector2 mouseScrollDelta() { return InputSystem::Current().scrollDelta(); }
    static bool GetKeyDown(Key k) { return InputSystem::Current().keyDown(k); }
    static bool GetKey(Key k) { return InputSystem::Current().keyHeld(k); }
    static bool GetKeyUp(Key k) { return InputSystem::Current().keyUp(k); }
    static const std::string& inputString() { return InputSystem::Current().text(); }
    // The left button also appears as touch 0 when set (a scene that wants touch asks for it).
    static bool simulateTouchWithMouse() { return InputSystem::Current().simulateTouchWithMouse; }
    static void SetSimulateTouchWithMouse(bool on) { InputSystem::Current().simulateTouchWithMouse = on; }
};

}  // namespace engine
