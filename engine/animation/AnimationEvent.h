#pragma once
// What a state animator's event hands to OnAnimationEvent on every behaviour of its object. A
// behaviour picks the events it knows by name with Is(), which also tells the animator the event
// was handled: one that no behaviour takes is reported once per controller and function.
#include <string_view>

namespace engine {

struct AnimationEvent {
    std::string_view function;
    std::string_view stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    // The state whose clip fired it.
    std::string_view state;

    bool Is(std::string_view name) const {
        if (function != name) return false;
        handled = true;
        return true;
    }
    // For a behaviour that takes an event without asking by name.
    void MarkHandled() const { handled = true; }

    mutable bool handled = false;
};

}  // namespace engine
