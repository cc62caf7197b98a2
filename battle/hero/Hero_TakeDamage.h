#pragma once
// The hero's damage intake. For now only the test switch the stage controller flips; the misses,
// immunity and the rest come with the hero core.
#include "battle/damage/Base_TakeDamage.h"

class Hero_TakeDamage : public Base_TakeDamage {
public:
    // A test switch: the hero takes no lasting harm.
    bool isUnDead = false;
};
