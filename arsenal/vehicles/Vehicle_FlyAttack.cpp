/*
 * Fires a fan of pooled shots from the vehicle's own position, one per direction object, each
 * turned the way that object faces.
 */
#include "arsenal/vehicles/Vehicle_FlyAttack.h"

#include "arsenal/kit/BulletHeadogVehicle.h"
#include "core/pools/PoolingManager.h"

void Vehicle_FlyAttack::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    directionShoot.assign(def.directionShoot.begin(), def.directionShoot.end());
    bulletObject = def.bulletObject;
    circleCollider = def.circleColliderHit;
    stateAttack = def.stateAttack;
}

void Vehicle_FlyAttack::Strike() {
    for (const auto& direction : directionShoot) {
        engine::GameObject* way = direction.Get();
        // A missing direction, or a pool that gives no shot, costs just that one shot.
        if (!way) continue;
        engine::GameObject* o = PoolingManager::GetObjectPooled(bulletObject, transform().position());
        auto* shot = o ? o->GetComponent<BulletHeadogVehicle>() : nullptr;
        if (!shot) continue;
        o->transform().SetRotation(way->transform().rotation());
        shot->damager = damager();
        shot->isHeadDog = true;
        // Called after the rotation, damage and flag are in place, with the direction object to
        // fly by.
        shot->InitData(way);
    }
}
