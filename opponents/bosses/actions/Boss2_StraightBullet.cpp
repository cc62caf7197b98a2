/*
 * Action starts a single play directly and lets the body turn; the first Fire ends the turning, so
 * later events of the same play shoot with the body held still.
 */
#include "opponents/bosses/actions/Boss2_StraightBullet.h"

#include "engine/object/GameObject.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/projectiles/BulletBoss2.h"

float Boss2_StraightBullet::Action() {
    canRotate = true;
    PlayAttack();
    // Equal to the pace given to the constructor, which this override doesn't read.
    return 4.0f;
}

void Boss2_StraightBullet::Fire() {
    canRotate = false;
    engine::Transform& muzzle = Muzzle(posAttack);
    if (engine::GameObject* shot = TakeShot(muzzle)) {
        if (auto* bullet = shot->GetComponent<BulletBoss2>()) {
            bullet->damager = damager();
            bullet->layerTarget = layerTarget;
            bullet->Fire(BossAim::FromCentre(transform().position(), HeroPosition()));
        }
    }
    PlaySound();
}
