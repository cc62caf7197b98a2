#pragma once
// Switches its object off after a delay of game time; a pooled object goes back to its pool then.
#include "engine/object/Behaviour.h"

class ObjectActivate : public engine::Behaviour {
public:
    // A new call replaces the one still waiting.
    void SetOff(float time);

private:
    engine::Routine IESetOff(float time);
};
