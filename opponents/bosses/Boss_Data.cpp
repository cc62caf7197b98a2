/*
 * Scales the base set-up's maximum by the wave, then refills: 1000 in wave 3 becomes 3000.
 */
#include "opponents/bosses/Boss_Data.h"

#include "battle/waves/GamePlay_SpawnEnemies.h"

void Boss_Data::OnObjectInited() {
    Enemy_Data::OnObjectInited();
    maxHp *= static_cast<float>(GamePlay_SpawnEnemies::Wave());
    SetHpCurrent(maxHp);
}
