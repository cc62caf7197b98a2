/*
 * Each of the three fetches uses the same template and the object's current position.
 */
#include "opponents/enemies/EnemySummonDieCntroller.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"

void EnemySummonDieCntroller::Ondisable() {
    for (int i = 0; i < 3; ++i) PoolingManager::GetObjectPooled(smallEnemy, transform().position());
}
