#pragma once
// The pointer hooks a behaviour can take: mix PointerHandler into a Behaviour and override the
// ones it uses. The UI sends an event to the nearest object, from the element under the pointer
// upwards, with a component that overrides that hook, so a cell that only takes clicks still lets
// a drag reach the scroll view around it. Which hooks a type overrides is read at compile time
// (ComponentType::pointerHooks).
#include <cstdint>
#include <type_traits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

struct PointerEventData {
    // 0 for the mouse, else the touch's finger id.
    int pointerId = 0;
    // Screen pixels, origin bottom-left.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The top element under the pointer when the event was made, and where it was hit.
    GameObject* hitObject = nullptr;
    Vector3 hitWorldPosition;
    // Whether the pointer moved far enough for a drag.
    bool dragging = false;
    // Set by a handler that consumed the event (a scroll view taking a wheel turn).
    bool used = false;
    // Wheel turns, for OnScroll.
    Vector2 scrollDelta;
};

class PointerHandler {
public:
    enum Hook : uint16_t {
        kDown = 1 << 0,
        kUp = 1 << 1,
        kClick = 1 << 2,
        kBeginDrag = 1 << 3,
        kDrag = 1 << 4,
        kEndDrag = 1 << 5,
        kEnter = 1 << 6,
        kExit = 1 << 7,
        kScroll = 1 << 8,
        kInitializeDrag = 1 << 9,
    };

    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) { (void)e; }
    virtual void OnPointerUp(PointerEventData& e) { (void)e; }
    virtual void OnPointerClick(PointerEventData& e) { (void)e; }
    // Once the press is known to have a drag target, before the drag threshold is passed (a scroll
    // view stops its inertia here).
    virtual void OnInitializePotentialDrag(PointerEventData& e) { (void)e; }
    virtual void OnBeginDrag(PointerEventData& e) { (void)e; }
    virtual void OnDrag(PointerEventData& e) { (void)e; }
    virtual void OnEndDrag(PointerEventData& e) { (void)e; }
    virtual void OnPointerEnter(PointerEventData& e) { (void)e; }
    virtual void OnPointerExit(PointerEventData& e) { (void)e; }
    virtual void OnScroll(PointerEventData& e) { (void)e; }
};

namespace detail {

template <typename T>
constexpr uint16_t PointerHookMask() {
    if constexpr (!std::is_base_of_v<PointerHandler, T>) {
        return 0;
    } else {
        using Fn = void(PointerEventData&);
        uint16_t m = 0;
#define ENGINE_POINTER_HOOK(name, bit)                                                            \
    if constexpr (requires { &T::name; }) {                                                       \
        if (!std::is_same_v<decltype(&T::name), Fn PointerHandler::*>) m |= PointerHandler::bit;  \
    } else {                                                                                      \
        m |= PointerHandler::bit;                                                                 \
    }
        ENGINE_POINTER_HOOK(OnPointerDown, kDown)
        ENGINE_POINTER_HOOK(OnPointerUp, kUp)
        ENGINE_POINTER_HOOK(OnPointerClick, kClick)
        ENGINE_POINTER_HOOK(OnBeginDrag, kBeginDrag)
        ENGINE_POINTER_HOOK(OnDrag, kDrag)
        ENGINE_POINTER_HOOK(OnEndDrag, kEndDrag)
        ENGINE_POINTER_HOOK(OnPointerEnter, kEnter)
        ENGINE_POINTER_HOOK(OnPointerExit, kExit)
        ENGINE_POINTER_HOOK(OnScroll, kScroll)
        ENGINE_POINTER_HOOK(OnInitializePotentialDrag, kInitializeDrag)
#undef ENGINE_POINTER_HOOK
        return m;
    }
}

}  // namespace detail

}  // namespace engine
