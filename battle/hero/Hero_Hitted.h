#pragma once
// What the player feels of a hit: a short buzz and the warning flash, also for a missed bullet.
#include "engine/object/Behaviour.h"

class Hero_Hitted : public engine::Behaviour {
public:
    void OnHitted();
};
