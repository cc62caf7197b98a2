/*
 * Launching is left to BossHoming, which receives the muzzle unresolved.
 */
#include "opponents/bosses/actions/Boss6_StraightBullet.h"

#include "engine/object/GameObject.h"
#include "opponents/bosses/actions/BossHoming.h"

void Boss6_StraightBullet::Fire() {
    BossHoming::Fire(*this, posAttack.Get());
    PlaySound();
}
