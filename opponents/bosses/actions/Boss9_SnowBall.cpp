/*
 * Each event hands the launch to BossHoming and plays no sound itself.
 */
#include "opponents/bosses/actions/Boss9_SnowBall.h"

#include "engine/object/GameObject.h"
#include "opponents/bosses/actions/BossHoming.h"

void Boss9_SnowBall::Fire() { BossHoming::Fire(*this, posAttack.Get()); }
