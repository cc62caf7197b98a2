#pragma once
// Button wiring for objects made from templates: a copy starts with no click listeners, so these
// connect the copy's own button when it wakes.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"

namespace content::menu {

// Calls Target::*method on the object's own Target when its button is pressed.
template <typename Target, void (Target::*method)()>
class ButtonCall : public engine::Behaviour {
public:
    void Awake() override {
        auto* button = gameObject().GetComponent<engine::Button>();
        if (!button) return;
        button->onClick.AddListener(*this, [this] {
            if (Target* target = gameObject().GetComponent<Target>()) (target->*method)();
        });
    }
};

// Switches its object off a short while after it comes on: a flash of "level up".
class FlashOff : public engine::Behaviour {
public:
    float seconds = 1.2f;
    void OnEnable() override { StartCoroutine("IEOff", IEOff()); }

private:
    engine::Routine IEOff() {
        co_await engine::WaitForSecondsRealtime(seconds);
        gameObject().SetActive(false);
    }
};

}  // namespace content::menu
