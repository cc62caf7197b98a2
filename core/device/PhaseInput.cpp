/*
 * Answers whether a pointer is over the interface and whether a touch phase occurs this frame,
 * from fingers where touch is supported and from the mouse elsewhere. The pointer tests that take
 * no touch share one walk over the raycast hits and differ only in which hits they accept.
 */
#include "core/device/PhaseInput.h"

#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace {

bool MouseMovedThisFrame() {
    for (const engine::InputEvent& e : engine::InputSystem::Current().frameEvents()) {
        if (e.type == engine::InputEvent::Type::MouseMove) return true;
    }
    return false;
}

using HitTest = std::function<bool(const engine::RaycastResult&)>;

bool AnyHitAt(const engine::Vector2& point, const HitTest& accept) {
    for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll(point)) {
        if (accept(hit)) return true;
    }
    return false;
}

bool AnyPointerHits(const HitTest& accept) {
    using engine::Input;
    // With touch supported the mouse is not consulted, so with no finger down the answer is false.
    if (!Input::touchSupported()) return AnyHitAt(Input::mousePosition(), accept);
    for (int i = 0; i < Input::touchCount(); ++i) {
        if (AnyHitAt(Input::GetTouch(i).position, accept)) return true;
    }
    return false;
}

bool OnLayer(const engine::RaycastResult& hit, std::uint32_t mask) {
    // The range check comes first because shifting a 32-bit mask by a negative amount or by 32 or
    // more is undefined. Mask 32 accepts layer 5, as 32 >> 5 is 1, and refuses layer 4, where 32
    // >> 4 is 2 and the low bit is 0.
    return hit.layer >= 0 && hit.layer < 32 && ((mask >> hit.layer) & 1u) != 0;
}

}  // namespace

bool PhaseInput::IsPointerOverInterface() {
    return AnyPointerHits([](const engine::RaycastResult&) { return true; });
}

bool PhaseInput::IsPointerOverInterface(const engine::GameObject& object) {
    return AnyPointerHits([&object](const engine::RaycastResult& hit) {
        return hit.gameObject && hit.gameObject->transform().IsChildOf(object.transform());
    });
}

bool PhaseInput::IsPointerOverInterface(std::uint32_t layerMask) {
    return AnyPointerHits([layerMask](const engine::RaycastResult& hit) { return OnLayer(hit, layerMask); });
}

// Tests the given touch alone, whatever touchSupported says.
bool PhaseInput::IsPointerOverInterface(const engine::Touch& touch, std::uint32_t layerMask) {
    return AnyHitAt(touch.position, [layerMask](const engine::RaycastResult& hit) { return OnLayer(hit, layerMask); });
}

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
        // Moved and Stationary split the held frames by whether a mouse-move event arrived, so
        // exactly one of them is true on such a frame.
        case TouchPhase::Moved: return held && MouseMovedThisFrame();
        case TouchPhase::Stationary: return held && !MouseMovedThisFrame();
        case TouchPhase::Canceled: return false;
    }
    return false;
}
