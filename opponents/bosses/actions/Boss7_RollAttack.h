/*
 * Only hands 7.2 to BossRoll, which runs the whole move.
 */
#pragma once
// Boss 7's roll.
#include "opponents/bosses/actions/BossRoll.h"

class Boss7_RollAttack : public BossRoll {
public:
    Boss7_RollAttack() : BossRoll(7.2f) {}
};
