/*
 * Each call takes one pooled shell at the muzzle, fills it in and launches it toward the hero.
 */
#include "opponents/bosses/actions/Boss3_StraightBulletSpawn.h"

#include "engine/object/GameObject.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/projectiles/BulletSpawner.h"

void Boss3_StraightBulletSpawn::Fire() {
    engine::Transform& muzzle = Muzzle(posAttack);
    if (engine::GameObject* shot = TakeShot(muzzle)) {
        if (auto* bullet = shot->GetComponent<BulletSpawner>()) {
            bullet->damager = damager();
            bullet->layerTarget = layerTarget;
            bullet->listEnemySources = listEnemySources;
            // Launched last, so the shell already has its damage, target layer and enemy list when
            // it starts.
            bullet->Fire(BossAim::FromCentre(transform().position(), HeroPosition()));
        }
    }
    PlaySound();
}
