#pragma once
// Passes a frame animation's events on by name to whoever listens (boss attacks, enemy skills),
// so the animation's timing decides when an attack lands. "FireEvent" events carry the name as
// their text; an "Off" event hides the object.
#include <functional>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Signal.h"

class AnimatorEventCatcher : public engine::Behaviour {
public:
    using AnimatorEvent = std::function<void(std::string_view)>;

    // Listeners run in the order they subscribed.
    engine::Signal<std::string_view> Event;

    void FireEvent(std::string_view name) { Event.Invoke(name); }
    void Off();

    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};
