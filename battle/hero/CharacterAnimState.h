#pragma once
// Idle or run by whether the character moved this frame; a cast animation is left alone.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class CharacterAnimState : public engine::Behaviour {
public:
    struct Def {
        std::string stateIdle{};
        std::string stateRun{};
    };
    void Apply(const Def& def) {
        stateIdle = def.stateIdle;
        stateRun = def.stateRun;
    }

    std::string stateIdle;
    std::string stateRun;
    // Set by weapons while a cast animation plays.
    bool isCastSkill = false;

    void LateUpdate() override;

private:
    engine::Vector3 lastPosition_{};
};
