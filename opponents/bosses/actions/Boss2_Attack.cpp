/*
 * Attacks a remembered spot: Action stores posFire, puts the warning there and plays the attack,
 * Update turns the body toward it, and Fire throws at the same point. Action opens canRotate and
 * the first Fire closes it, so later events of the clip throw without further turning.
 */
#include "opponents/bosses/actions/Boss2_Attack.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/projectiles/Boss2_BulletPoison.h"

float Boss2_Attack::Action() {
    posFire = HeroPosition();
    PoolingManager::GetObjectPooled(warningSource, posFire);
    canRotate = true;
    PlayAttack();
    return 3.0f;
}

void Boss2_Attack::Update() {
    // Toward the mark, not the hero, and slower than the other volleys.
    if (!canRotate || !body) return;
    BossAim::TurnToward(*body, transform().position(), posFire, engine::Time::deltaTime() * 2.0f, 0.1f);
}

void Boss2_Attack::Fire() {
    canRotate = false;
    if (!BossSetUp::Has(*this, static_cast<bool>(posAttack), "its muzzle")) return;
    Boss2_BulletPoison* ball = BossSetUp::Take<Boss2_BulletPoison>(*this, bulletSource, posAttack->position());
    if (!ball) return;
    ball->layerTarget = layerTarget;
    ball->damager = damager();
    ball->Range = kBallRange;
    // Comes after the layer, packet and range are set, so the ball has them when it is launched.
    ball->Fire(posFire);
    PlaySound();
}
