#pragma once
// Plays a sound a moment after its object is shown, on game time, with a chance: a pooled
// object shown again replaces its pending sound rather than stacking a second one.
#include <string>

#include "engine/object/Behaviour.h"

class Sounder : public engine::Behaviour {
public:
    struct Def {
        float timeDelay = 0.0f;
        std::string soundName{};
        int percentage = 100;
    };
    Sounder() = default;
    explicit Sounder(const Def& def) : timeDelay(def.timeDelay), soundName(def.soundName), percentage(def.percentage) {}

    float timeDelay = 0.0f;
    std::string soundName;
    // 0 to 100.
    int percentage = 100;

    void OnEnable() override;
};
