/*
 * The shared frame of the aimed attacks. Action starts a routine that plays the attack animation
 * as often as the settings ask, and Awake's listener turns each event of that animation into a
 * call of the subclass's Fire. Fire then builds its shot from the helpers here. Update separately
 * turns the body whenever Turning allows it.
 */
#include "opponents/bosses/actions/BossAimedShot.h"

#include "battle/damage/BossDamagerCaculate.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/actions/BossAim.h"

// Built anew on each call, so a change to damage counts from the next shot.
Damager BossAimedShot::damager() { return Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = this}; }

void BossAimedShot::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
            AnimationState_Event(entry, e);
        });
    } else {
        BossSetUp::Error(*this, "a skeleton");
    }
}

float BossAimedShot::Action() {
    // Stops a routine still running, so two never play on the same track or clear each other's
    // action flag.
    StopAllCoroutines();
    StartCoroutine(IEAction());
    // Returned at once, without waiting for the plays to end.
    return frame_.pace;
}

engine::Routine BossAimedShot::IEAction() {
    action = true;
    BeginAction();
    // Each play is waited out before the next starts. The skeleton is tested again every round, so
    // the loop ends if it has gone.
    for (int play = 0; play < frame_.plays && skeletonAnimation; ++play) co_await engine::WaitForSeconds(PlayAttack());
    action = false;
}

float BossAimedShot::PlayAttack() {
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return 0.0f;
    engine::AnimationState& state = skeleton->state();
    const float duration = state.SetAnimation(frame_.track, stateAttack, false).duration();
    // Delayed by the attack's length, so the track empties after the attack, blending over the set
    // mix.
    state.AddEmptyAnimation(frame_.track, frame_.mix, duration);
    return duration;
}

void BossAimedShot::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    // Other animations on the skeleton raise events here too; only the attack's own may fire.
    if (entry.animationName() == stateAttack) Fire();
}

engine::Vector3 BossAimedShot::HeroPosition() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    // Without a hero the boss's own position stands in, and an aim from its centre then has no
    // direction.
    return hero ? hero->transform().position() : transform().position();
}

engine::GameObject* BossAimedShot::TakeShot(engine::Transform& muzzle) {
    return PoolingManager::GetObjectPooled(bulletSource, muzzle.position());
}

void BossAimedShot::PlaySound() { AudioManager::PlaySoundStatic(frame_.sound); }

void BossAimedShot::Update() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    // Turning is the subclass's switch; without a body or a hero nothing turns either.
    if (!Turning() || !body || !hero) return;
    // The factor grows with the frame time: 0.02 s gives 0.06 of the remaining turn.
    BossAim::TurnToward(*body, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 3.0f, 0.1f);
}
