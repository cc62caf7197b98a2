#include "arsenal/vehicles/Vehicle_MagnetAttack.h"

#include "arsenal/vehicles/VehicleAnimation.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/pickups/ItemDiamond.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/time/Time.h"

void Vehicle_MagnetAttack::Awake() {
    // The magnet sits on a part of the car that shows only in the train; the car's skeleton is
    // beside it, not under it.
    engine::SkeletonAnimator* skeleton = GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (!skeleton && transform().parent()) {
        skeleton = transform().parent()->gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    }
    skeletonAnimation = VehicleAnimation::Listen(skeleton, *this, stateAttack, [this] { Pull(); });
}

void Vehicle_MagnetAttack::Update() {
    _timeCoolingDown -= engine::Time::deltaTime();
    if (_timeCoolingDown > 0.0f) return;
    Attack();
}

void Vehicle_MagnetAttack::Attack() {
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) VehicleAnimation::Play(*skeleton, stateAttack);
    _timeCoolingDown = _vehicleMagnetData.timeAttack;
}

void Vehicle_MagnetAttack::Pull() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    AudioManager::PlaySoundStatic("absorb");
    if (!GamePlay_Controller::Instance) return;
    // The list keeps gems already back in their pool; only those on the field may fly.
    for (auto& ref : GamePlay_Controller::Instance->listDiamond) {
        ItemDiamond* gem = ref.Get();
        if (gem && gem->gameObject().activeInHierarchy()) gem->Pick(hero->transform());
    }
}
