#pragma once
// The tap sound of a button or toggle: every click, and every change of a toggle either way.
#include <string>

#include "engine/object/Behaviour.h"

class ButtonSounds : public engine::Behaviour {
public:
    struct Def {
        std::string soundName = "click_ui";
    };
    ButtonSounds() = default;
    explicit ButtonSounds(const Def& d) : soundName(d.soundName) {}

    std::string soundName = "click_ui";

    void Awake() override;
};
