/*
 * Attack only plays the animation; the hits are dealt apart from it, in Strike, which sets the
 * shared finder to the swipe's range and goes through what it finds.
 */
#include "arsenal/vehicles/Vehicle_NekoAttack.h"

#include "arsenal/kit/AreaHit.h"
#include "arsenal/kit/Facing.h"
#include "arsenal/vehicles/VehicleAnimation.h"
#include "battle/damage/IDamageable.h"
#include "engine/animation/SkeletonAnimator.h"

void Vehicle_NekoAttack::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    circleCollider = def.circleCollider;
    stateAttack = def.stateAttack;
}

void Vehicle_NekoAttack::Attack(engine::GameObject&) {
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) VehicleAnimation::Play(*skeleton, stateAttack);
}

void Vehicle_NekoAttack::Strike() {
    Magnetic_FindTarget* around = findTarget.Get();
    if (!around) return;
    around->Range = kSwipe;
    const float x = transform().position().x;
    AreaHit::Each(*around, [this, x](engine::GameObject& o) {
        if (auto* damageable = o.GetComponent<IDamageable>()) {
            // Each target gets a packet of its own, so nothing TakeDamage changes through the
            // pointer carries over to the next.
            Damager packet = damager();
            damageable->TakeDamage(&packet);
        }
        if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
            // Runs for every object found, damageable or not. With the car at x 2, a target at 1
            // passes true, one at 2 or 3 false.
            Facing::Mirror(skeleton->transform(), o.transform().position().x < x);
        }
    });
}
