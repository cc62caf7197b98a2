#pragma once
// A meteor's mark: its warning animation calls OffWarning, which drops the meteor on the spot from
// up and to the right.
#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class Boss10_SpawnMetoer : public engine::Behaviour {
public:
    Damager damager;
    engine::Vector3 pos{};
    engine::TemplateRef rocketSource;

    void OffWarning();
    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};
