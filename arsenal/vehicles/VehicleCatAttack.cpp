/*
 * Swipes with a hit box that is hidden when the attack starts and shown on the animation's event.
 * The base class's loop calls Attack, while Update here refills the same target between its looks.
 */
#include "arsenal/vehicles/VehicleCatAttack.h"

#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "arsenal/vehicles/VehicleAnimation.h"
#include "arsenal/vehicles/VehicleCatBoxDamge.h"
#include "engine/animation/SkeletonAnimator.h"

void VehicleCatAttack::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    hitBox = def.hitBox;
    skeletonAnimation = def.skeletonAnimation;
    stateAttack = def.stateAttack;
}

// The box's packet is built from the stats that the base class loads in Awake, so it can't be made
// before that has run.
void VehicleCatAttack::Start() {
    VehicleAnimation::Listen(skeletonAnimation.Get(), *this, stateAttack, [this] { OnEvent(); });
    findTarget = GetComponent<Magnetic_FindTarget>();
    // One packet for every hit of the box, made once.
    if (VehicleCatBoxDamge* box = hitBox.Get()) box->damager = damager();
}

void VehicleCatAttack::Update() {
    if (Magnetic_FindTarget* finder = findTarget.Get()) TargetPick::KeepOrRandom(target, *finder);
}

void VehicleCatAttack::Attack(engine::GameObject& at) {
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        // True when the target stands to the right: a cat at x 2 and a target at x 5.
        Facing::Mirror(skeleton->transform(), transform().position().x < at.transform().position().x);
        VehicleAnimation::PlayOnce(*skeleton, kTrack, stateAttack);
    }
    // Hidden until the event, so that showing it again starts a fresh swipe; it then stays shown
    // until the next attack.
    if (VehicleCatBoxDamge* box = hitBox.Get()) box->gameObject().SetActive(false);
}

void VehicleCatAttack::OnEvent() {
    if (VehicleCatBoxDamge* box = hitBox.Get()) box->gameObject().SetActive(true);
}
