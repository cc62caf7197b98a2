/*
 * Supplies 9 to the shared roll and adds no behaviour.
 */
#pragma once
// Boss 11's roll.
#include "opponents/bosses/actions/BossRoll.h"

class Boss11_RollAttack : public BossRoll {
public:
    Boss11_RollAttack() : BossRoll(9.0f) {}
};
