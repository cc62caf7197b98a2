/*
 * Takes one object from the box pool at the enemy's position.
 */
#include "opponents/enemies/Enemy_Supply.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"

void Enemy_Supply::OnObjectDestroyed() { PoolingManager::GetObjectPooled(boxSource, transform().position()); }
