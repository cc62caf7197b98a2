/*
 * Fires freezing shots in two steps. Attack merely plays the animation; the shot leaves in
 * OnEvent, which reads the target afresh. Meanwhile Update keeps turning the cannon toward the
 * target.
 */
#include "arsenal/vehicles/Vehicle_FreezeGun_Attack.h"

#include "arsenal/vehicles/VehicleAnimation.h"
#include "battle/projectiles/BulletFreeze.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/SkeletonAnimator.h"

void Vehicle_FreezeGun_Attack::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    bulletSource = def.bulletSource;
    posAttack = def.posAttack;
    cannon = def.cannon;
    stateAttack = def.stateAttack;
}

void Vehicle_FreezeGun_Attack::Awake() {
    Vehicle_Attack::Awake();
    ListenAttack();
}

void Vehicle_FreezeGun_Attack::OnLevelData(const VehicleData& record) {
    // A record of another kind leaves timeFreeze as it was, 0 by default.
    if (const auto* freeze = dynamic_cast<const VehicleFreezeData*>(&record)) timeFreeze = freeze->timeFreeze;
}

void Vehicle_FreezeGun_Attack::Update() {
    if (engine::Transform* barrel = cannon.Get()) VehicleAnimation::Aim(*barrel, target.Get(), kAim);
}

void Vehicle_FreezeGun_Attack::Attack(engine::GameObject&) {
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) VehicleAnimation::Play(*skeleton, stateAttack);
}

void Vehicle_FreezeGun_Attack::OnEvent() {
    const engine::GameObject* at = target.Get();
    // The target may have gone between the animation's start and its event; then no shot is taken
    // from the pool.
    if (!at) return;
    // Without a muzzle the shot starts at the vehicle itself.
    const engine::Vector3 from = posAttack ? posAttack->position() : transform().position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, from);
    auto* shot = o ? o->GetComponent<BulletFreeze>() : nullptr;
    if (!shot) return;
    shot->layerTarget = layerTarget;
    shot->damager = damager();
    // A level time of 2 s with a Power of 1.5 freezes for 3 s.
    shot->timeFreeze = timeFreeze * VehicleAnimation::Power();
    shot->Fire(at->transform().position());
}
