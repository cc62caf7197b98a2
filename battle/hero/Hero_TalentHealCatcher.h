#pragma once
// The heal talent is taken once and heals a share of the hero's maximum health.
#include "core/state/GameEnums.h"
#include "engine/object/Behaviour.h"

class Hero_TalentHealCatcher : public engine::Behaviour {
public:
    void Start() override;
    void OnTalentChanged(TalentID talentID);
};
