/*
 * One counter, kept between calls, picks the muzzle for each shot.
 */
#include "opponents/bosses/actions/Boss5_AttackStraightBullet.h"

#include "battle/projectiles/Bullet.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/actions/BossAim.h"

void Boss5_AttackStraightBullet::Fire() {
    // Raised before the choice: 0 becomes 1 and takes the first muzzle, 1 becomes 2 and takes the
    // second, then the counter returns to 0.
    ++countAttack;
    engine::Transform& muzzle = Muzzle(countAttack == 1 ? posAttack1 : posAttack2);
    if (engine::GameObject* shot = TakeShot(muzzle)) {
        if (auto* bullet = shot->GetComponent<Bullet>()) {
            bullet->damager = damager();
            bullet->layerTarget = layerTarget;
            bullet->Fire(BossAim::FromCentre(transform().position(), HeroPosition()));
        }
    }
    PlaySound();
    if (countAttack == 2) countAttack = 0;
}
