#include "core/device/PhaseInput.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace {

bool MouseMovedThisFrame() {
    for (const engine::InputEvent& e : engine::InputSystem::Current().frameEvents()) {
        if (e.type == engine::InputEvent::Type::MouseMove) return true;
    }
    return false;
}

}  // namespace

bool PhaseInput::IsTouch(engine::TouchPhase phase) {
    using engine::Input;
    using engine::TouchPhase;
    if (Input::touchSupported()) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            if (Input::GetTouch(i).phase == phase) return true;
        }
        return false;
    }
    // The press itself is the frame the button went down: it is not also a move.
    const bool held = Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0);
    switch (phase) {
        case TouchPhase::Began: return Input::GetMouseButtonDown(0);
        case TouchPhase::Ended: return Input::GetMouseButtonUp(0);
        case TouchPhase::Moved: return held && MouseMovedThisFrame();
        case TouchPhase::Stationary: return held && !MouseMovedThisFrame();
        case TouchPhase::Canceled: return false;
    }
    return false;
}
