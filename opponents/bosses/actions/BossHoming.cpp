/*
 * Launches one homing bullet for an aimed move: it checks muzzle and hero first, so no bullet
 * leaves the pool for nothing, then arms the bullet before firing.
 */
#include "opponents/bosses/actions/BossHoming.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/actions/BossAimedShot.h"
#include "opponents/bosses/projectiles/BulletTarget.h"

void BossHoming::Fire(BossAimedShot& move, engine::Transform* muzzle) {
    if (!BossSetUp::Has(move, muzzle != nullptr, "its muzzle")) return;
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    BulletTarget* bullet = BossSetUp::Take<BulletTarget>(move, move.bulletSource, muzzle->position());
    if (!bullet) return;
    bullet->damager = move.damager();
    bullet->layerTarget = move.layerTarget;
    // Passes the hero's transform rather than a point, which gives the bullet something to follow.
    bullet->Fire(hero->transform());
}
