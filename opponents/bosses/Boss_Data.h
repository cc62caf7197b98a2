#pragma once
// A boss's health: the enemy rule, then once more the wave number, since a boss closes its wave.
// Its presence is also what marks an object as a boss (the screen clear spares it).
#include "battle/enemy/Enemy_Data.h"

class Boss_Data : public Enemy_Data {
public:
    void OnObjectInited() override;
};
