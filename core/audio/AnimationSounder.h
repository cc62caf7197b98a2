#pragma once
// Lets an animation play sounds: its "PlaySound" events name the key as their text.
#include <string_view>

#include "engine/object/Behaviour.h"

class AnimationSounder : public engine::Behaviour {
public:
    void PlaySound(std::string_view key);
    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};
