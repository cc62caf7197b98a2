/*
 * The line is measured from the muzzle, and the same point is the bullet's start.
 */
#include "opponents/bosses/actions/Boss9_StaightBullet.h"

#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/ProjectileHit.h"
#include "engine/object/GameObject.h"

void Boss9_StaightBullet::Fire() {
    engine::Transform& muzzle = Muzzle(posAttack);
    const engine::Vector3 from = muzzle.position();
    direction = ProjectileHit::PlanarDirection(from, HeroPosition());
    if (engine::GameObject* shot = TakeShot(muzzle)) {
        if (auto* bullet = shot->GetComponent<Bullet>()) {
            bullet->damager = damager();
            bullet->layerTarget = layerTarget;
            // The aim point is 20 units from the muzzle in the plane, with its depth set to 0
            // whatever the muzzle's depth.
            bullet->Fire({from.x + direction.x * 20.0f, from.y + direction.y * 20.0f, 0.0f});
        }
    }
    PlaySound();
}
