#include "arsenal/drones/Drone_BulletAttack.h"

#include "engine/object/GameObject.h"
#include "battle/projectiles/Bullet.h"
#include "core/pools/PoolingManager.h"

void Drone_BulletAttack::Release(engine::GameObject& at) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, transform().position());
    auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
    if (!bullet) return;
    // The pool hands copies back at scale 1; the template's own scale is the bullet's size.
    if (const engine::GameObject* prototype = bulletSource.Root()) o->transform().SetLocalScale(prototype->transform().localScale());
    bullet->layerTarget = layerTarget();
    bullet->damager = damager();
    bullet->Fire(at.transform().position());
}
