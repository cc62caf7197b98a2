/*
 * Each event launches one pooled bullet with a newly built damage packet toward a point 20 units
 * from the boss. The sound plays even when the pool gives no bullet.
 */
#include "opponents/bosses/actions/Boss4_StraightBullets.h"

#include "battle/projectiles/Bullet.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/actions/BossAim.h"

void Boss4_StraightBullets::Fire() {
    engine::Transform& muzzle = Muzzle(posAttack);
    if (engine::GameObject* shot = TakeShot(muzzle)) {
        if (auto* bullet = shot->GetComponent<Bullet>()) {
            bullet->damager = damager();
            bullet->layerTarget = layerTarget;
            bullet->Fire(BossAim::FromCentre(transform().position(), HeroPosition()));
        }
    }
    PlaySound();
}
