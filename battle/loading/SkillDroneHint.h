#pragma once
// Stands in for the drone button while no drone is equipped and tells the player where to get one.
#include "engine/object/Behaviour.h"

class SkillDroneHint : public engine::Behaviour {
public:
    void Select();
};
