/*
 * Burns out on the first target contact: DestroyBullet shows explosiveSource and deactivates the
 * object, after which the trigger handler returns early.
 */
#include "opponents/bosses/projectiles/Bullet_Boss12.h"

#include "battle/projectiles/ProjectileHit.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void Bullet_Boss12::DestroyBullet() {
    PoolingManager::GetObjectPooled(explosiveSource, transform().position());
    gameObject().SetActive(false);
}

void Bullet_Boss12::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameObject().activeInHierarchy()) return;
    if (ProjectileHit::Hit(other, layerTarget, damager)) DestroyBullet();
}
