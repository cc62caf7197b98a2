/*
 * Only hands 7.2 to BossRoll, which runs the whole move.
 */
#pragma once
// Boss 5's roll.
#include "opponents/bosses/actions/BossRoll.h"

class Boss5_RollAttack : public BossRoll {
public:
    Boss5_RollAttack() : BossRoll(7.2f) {}
};
