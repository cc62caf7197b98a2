/*
 * Gives vehicle weapons their damage factor, one-shot animations, event hooks and cannon aiming,
 * holding no state of its own. A weapon calls Listen once to tie its effect to an animation's
 * name, then Play or PlayOnce for each attack; the effect runs when that animation raises an
 * event.
 */
#include "arsenal/vehicles/VehicleAnimation.h"

#include "arsenal/kit/Facing.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"

namespace {
constexpr float kRest = 5.0f;
}

// An upgrade value of 25 gives 1.25; without the upgrade's table the factor is 1, so damage stays
// as it was.
float VehicleAnimation::Power() {
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increasePowerPet);
    return 1.0f + (upgrade ? upgrade->GetCurrentValue() : 0.0f) / 100.0f;
}

// The clip doesn't loop, and the empty animation queued behind it frees the track so that the
// attack pose doesn't linger.
void VehicleAnimation::Play(engine::SkeletonAnimator& skeleton, const std::string& state, float speed) {
    engine::TrackEntry& entry = skeleton.state().SetAnimation(kTrack, state, false);
    entry.timeScale = speed;
    skeleton.state().AddEmptyAnimation(kTrack, kBlend, entry.duration());
}

void VehicleAnimation::PlayOnce(engine::SkeletonAnimator& skeleton, int track, const std::string& state, float speed) {
    engine::TrackEntry& entry = skeleton.state().SetAnimation(track, state, false);
    entry.timeScale = speed;
    skeleton.state().AddEmptyAnimation(track, 0.0f, entry.duration());
}

engine::SkeletonAnimator* VehicleAnimation::Listen(engine::Component& owner, const std::string& state,
                                                   std::function<void()> effect) {
    return Listen(owner.gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true), owner, state,
                  std::move(effect));
}

engine::SkeletonAnimator* VehicleAnimation::Listen(engine::SkeletonAnimator* skeleton, engine::Component& owner,
                                                   const std::string& state, std::function<void()> effect) {
    // Without a skeleton nothing is hooked up, so the effect never comes; the null return tells
    // the caller.
    if (!skeleton) return nullptr;
    skeleton->state().event.AddListener(
        owner, [state, effect = std::move(effect)](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
            // Only the animation's name is compared, not the event's, so an animation with two
            // events runs the effect twice. The name and effect are held by the listener itself
            // and outlive this call.
            if (entry.animationName() == state) effect();
        });
    return skeleton;
}

void VehicleAnimation::Aim(engine::Transform& cannon, const engine::GameObject* target, float factor) {
    if (target) {
        Facing::EaseUpToward(cannon, target->transform().position(), factor);
    } else {
        Facing::EaseLocalTo(cannon, engine::Quaternion::identity, kRest);
    }
}
