/*
 * Ties a derived class's Strike to the attack animation's event: Attack starts the animation and
 * hides the effect object, then OnEvent strikes.
 */
#include "arsenal/vehicles/Vehicle_AnimalAttack.h"

#include "arsenal/vehicles/VehicleAnimation.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/animation/SkeletonAnimator.h"

void Vehicle_AnimalAttack::Awake() {
    Vehicle_Attack::Awake();
    findTarget = GetComponent<Magnetic_FindTarget>();
    ListenAttack();
}

// The target is ignored, and without a skeleton no animation starts, so no strike follows from
// this call.
void Vehicle_AnimalAttack::Attack(engine::GameObject&) {
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) VehicleAnimation::Play(*skeleton, stateAttack);
    if (engine::GameObject* effect = circleCollider.Get()) effect->SetActive(false);
}

void Vehicle_AnimalAttack::OnEvent() {
    if (GamePlay_LoadCharacter::Hero()) Strike();
}
