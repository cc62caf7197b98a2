/*
 * Links the vehicle to its target with a pooled beam and deals the damage in the same call. The
 * beam follows both ends through callbacks handed to its Line, which also tell it whether to stay
 * and let the weapon forget it. Those callbacks hold Refs, so they can check that the vehicle,
 * muzzle and target still exist.
 */
#include "arsenal/vehicles/Vehicle_Lightning_Attack.h"

#include "arsenal/vehicles/VehicleAnimation.h"
#include "battle/damage/IDamageable.h"
#include "battle/projectiles/Line.h"
#include "core/pools/PoolingManager.h"

void Vehicle_Lightning_Attack::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    lightningSource = def.lightningSource;
    posAttack = def.posAttack;
    cannon = def.cannon;
}

void Vehicle_Lightning_Attack::Update() {
    if (engine::Transform* barrel = cannon.Get()) VehicleAnimation::Aim(*barrel, target.Get(), kAim);
}

void Vehicle_Lightning_Attack::Attack(engine::GameObject& at) {
    // Without a muzzle the beam starts from the vehicle's own transform.
    engine::Ref<engine::Transform> muzzle = posAttack ? posAttack : engine::Ref<engine::Transform>(&transform());
    engine::GameObject* beam = PoolingManager::GetObjectPooled(lightningSource, muzzle->position());
    if (beam) {
        lightningObj = beam;
        if (auto* line = beam->GetComponent<Line>()) {
            engine::Ref<engine::GameObject> to = &at;
            engine::Ref<engine::GameObject> own = beam;
            // The beam may outlive the vehicle; it then finds no weapon and switches off.
            engine::Ref<Vehicle_Lightning_Attack> self = this;
            // The ends are read each frame; one that left play leaves the line where it last was.
            auto last = std::make_shared<engine::Vector3>(at.transform().position());
            // In order: the start point, the end point, whether the beam may stay, and what to do
            // when it ends.
            line->Connect(
                [muzzle, start = muzzle->position()]() mutable {
                    // `start` lives inside the callback, so a lost muzzle leaves the beam's start
                    // at its last known place.
                    if (muzzle) start = muzzle->position();
                    return start;
                },
                [to, last] {
                    if (to) *last = to->transform().position();
                    return *last;
                },
                [self, to] { return self && to && self->AcceptTarget(to.Get()); },
                [self, own] {
                    // A late end of an older beam must not clear the record of a newer one, or
                    // Idle could no longer switch that one off.
                    if (self && self->lightningObj.Get() == own.Get()) self->lightningObj = nullptr;
                });
        }
    }
    // Outside the beam's check, so the target is hurt even when the pool gives no beam.
    if (auto* damageable = at.GetComponent<IDamageable>()) {
        Damager packet = damager();
        damageable->TakeDamage(&packet);
    }
}

void Vehicle_Lightning_Attack::Idle() {
    if (engine::GameObject* beam = lightningObj.Get()) beam->SetActive(false);
    lightningObj = nullptr;
}
