#pragma once
// The rocket's mark: its warning animation calls OffWarning, which launches the rocket from 10
// units above the mark.
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"

class Boss6_RocketSpawn : public engine::Behaviour {
public:
    engine::TemplateRef rocketSource;

    void OffWarning();
    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};
