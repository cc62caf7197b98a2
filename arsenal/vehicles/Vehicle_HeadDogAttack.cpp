/*
 * Fires a single pooled shot per strike along an aim that is first turned by a random angle. The
 * aim object keeps that turn, so the next strike starts from it.
 */
#include "arsenal/vehicles/Vehicle_HeadDogAttack.h"

#include "arsenal/kit/BulletHeadogVehicle.h"
#include "core/pools/PoolingManager.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Random.h"

void Vehicle_HeadDogAttack::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    directionShoot = def.directionShoot;
    bulletObject = def.bulletObject;
    circleCollider = def.circleColliderHit;
    stateAttack = def.stateAttack;
}

void Vehicle_HeadDogAttack::Strike() {
    engine::GameObject* way = directionShoot.Get();
    if (!way) return;
    engine::Transform& aim = way->transform();
    const float turn = static_cast<float>(engine::Random::Range(-180, 180));
    // The turn adds to the present angle: an aim at 90 degrees with a turn of 30 ends at 120. It
    // happens before the pool is asked, so the aim moves even if no shot comes.
    aim.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, turn) * aim.rotation());
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletObject, transform().position());
    auto* shot = o ? o->GetComponent<BulletHeadogVehicle>() : nullptr;
    if (!shot) return;
    o->transform().SetRotation(aim.rotation());
    shot->damager = damager();
    shot->InitData(way);
}
