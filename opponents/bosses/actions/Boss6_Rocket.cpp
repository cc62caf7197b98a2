/*
 * Action starts a routine that plays the attack and keeps the action flag up for its length, and
 * Update turns the body while the flag is up. The mark is placed by the animation's event, through
 * the listener added in Awake.
 */
#include "opponents/bosses/actions/Boss6_Rocket.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"

void Boss6_Rocket::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) { AnimationState_Event(entry, e); });
    }
}

float Boss6_Rocket::Action() {
    // A routine left from an earlier call would otherwise clear the action flag in the middle of
    // the new play.
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 5.0f;
}

engine::Routine Boss6_Rocket::IEAction() {
    action = true;
    float duration = 0.0f;
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        engine::AnimationState& s = skeleton->state();
        duration = s.SetAnimation(2, stateAttack, false).duration();
        // The empty animation is queued with the attack's length as its delay, so it follows the
        // attack and doesn't cut it short.
        s.AddEmptyAnimation(2, 0.2f, duration);
    }
    co_await engine::WaitForSeconds(duration);
    action = false;
}

void Boss6_Rocket::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    // The listener hears events of other animations on this skeleton too, so they are filtered by
    // name.
    if (entry.animationName() != stateAttack) return;
    if (engine::GameObject* fx = effSource.Get()) fx->SetActive(true);
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    // With no hero the mark lands at the boss's own position.
    PoolingManager::GetObjectPooled(warningSource, hero ? hero->transform().position() : transform().position());
    AudioManager::PlaySoundStatic("boss6_attack3");
}

void Boss6_Rocket::Update() {
    if (!action || !body) return;
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    // A frame of 0.02 s closes 0.06 of the remaining turn; within 0.1 units of the hero the body
    // holds still.
    BossAim::TurnToward(*body, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 3.0f, 0.1f);
}
