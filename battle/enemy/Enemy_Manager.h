#pragma once
// An enemy's place in the stage's live list. Every switch-off counts a kill for the run, however
// the enemy left play: the wave clearing the field counts as much as a hit.
#include "engine/object/Behaviour.h"

class Enemy_Manager : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};
