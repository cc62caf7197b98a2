#pragma once
// The base of the heroes' active skills. For now only the mark the level-up offer waits on; the
// casting comes with the hero core.
#include "engine/object/Behaviour.h"

class Hero_Skill : public engine::Behaviour {
public:
    // A cast runs: no talent offer may cover it.
    bool IsSkilling = false;
};
