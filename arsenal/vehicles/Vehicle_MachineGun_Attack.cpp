/*
 * Fires bullets on the attack animation's event, not when the loop calls Attack. Attack sets how
 * fast the animation plays so that it can keep up with the rhythm, and OnEvent aims at the target
 * held at that moment, while Update turns the barrel.
 */
#include "arsenal/vehicles/Vehicle_MachineGun_Attack.h"

#include <algorithm>

#include "arsenal/vehicles/VehicleAnimation.h"
#include "battle/projectiles/Bullet.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/SkeletonAnimator.h"

void Vehicle_MachineGun_Attack::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    bulletSource = def.bulletSource;
    posAttack = def.posAttack;
    cannon = def.cannon;
    stateAttack = def.stateAttack;
}

void Vehicle_MachineGun_Attack::Awake() {
    Vehicle_Attack::Awake();
    ListenAttack();
}

void Vehicle_MachineGun_Attack::Update() {
    if (engine::Transform* barrel = cannon.Get()) VehicleAnimation::Aim(*barrel, target.Get(), kAim);
}

void Vehicle_MachineGun_Attack::Attack(engine::GameObject&) {
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    const float wait = timeAttack();
    // A wait of 0.25 s plays at 4 times the speed; a wait of 2 s would give 0.5 but is held at 1.
    // A wait of 0 also plays at 1, which avoids the division.
    VehicleAnimation::Play(*skeleton, stateAttack, wait > 0.0f ? std::max(1.0f / wait, 1.0f) : 1.0f);
}

void Vehicle_MachineGun_Attack::OnEvent() {
    const engine::GameObject* at = target.Get();
    // A target lost since the animation began means no bullet.
    if (!at) return;
    const engine::Vector3 from = posAttack ? posAttack->position() : transform().position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, from);
    auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
    if (!bullet) return;
    bullet->layerTarget = layerTarget;
    bullet->damager = damager();
    bullet->Fire(at->transform().position());
}
