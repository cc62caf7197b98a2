/*
 * Walks the boss up to the hero, then plays the attack, whose event deals the damage. IEAction
 * waits on walking_, which the mover's callback clears on arrival, and afterwards for the clip's
 * length. The action flag spans walk and attack, so Update keeps the body turning toward the
 * hero's current position throughout. Tuning values supply the stop distance, track, mix, sound,
 * turn rate and pace.
 */
#include "opponents/bosses/actions/BossWalkSlam.h"

#include "battle/damage/BossDamagerCaculate.h"
#include "battle/damage/IDamageable.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"

Damager BossWalkSlam::damager() const {
    // The packet's taker is a non-const pointer, hence the cast in this const method.
    return Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = const_cast<BossWalkSlam*>(this)};
}

engine::Vector2 BossWalkSlam::posCheck() const {
    const engine::Vector3 p = posCenterArea ? posCenterArea->position() : transform().position();
    return {p.x, p.y};
}

void BossWalkSlam::Awake() {
    movement = GetComponent<CharacterPointerMovement>();
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
            AnimationState_Event(entry, e);
        });
    }
}

float BossWalkSlam::Action() {
    // Only one run may be alive, as action and walking_ are shared by all of them.
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return tuning_.pace;
}

engine::Routine BossWalkSlam::IEAction() {
    action = true;
    // Set before the mover starts, so that an arrival reported at once is not overwritten and then
    // waited for forever.
    walking_ = true;
    const engine::Vector3 b = transform().position();
    engine::Vector3 destination = b;
    if (engine::GameObject* hero = GamePlay_LoadCharacter::Hero()) {
        const engine::Vector3 h = hero->transform().position();
        const engine::Vector3 away = b - h;
        const float distance = away.magnitude();
        // Stops short of the hero on the line between them: from 10 units away with a stop
        // distance of 2, the factor is 0.2 and the boss ends 2 units off. A boss already within
        // that distance keeps its place, which also avoids dividing by zero when both stand on one
        // spot.
        if (distance > tuning_.stopDistance) destination = h + away * (tuning_.stopDistance / distance);
    }
    if (CharacterPointerMovement* mover = movement.Get()) {
        mover->SetDestination(destination, [this] { walking_ = false; }, 1.0f);
    } else {
        engine::LogWarningOnce("BossWalkSlam.movement", "{}: no mover, the boss slams where it stands", gameObject().Path());
        // No callback will come without a mover, so the flag is cleared here or the wait below
        // would never end.
        walking_ = false;
    }
    // The destination was fixed at the start, so a hero who moves during the walk is faced but not
    // chased.
    co_await engine::WaitUntil([this] { return !walking_; });
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        engine::AnimationState& state = skeleton->state();
        const float duration = state.SetAnimation(tuning_.track, stateAttack, false).duration();
        state.AddEmptyAnimation(tuning_.track, tuning_.mix, duration);
        // Holds action true until the clip is over; without a skeleton there is neither wait nor
        // event, and the move ends here.
        co_await engine::WaitForSeconds(duration);
    }
    action = false;
}

void BossWalkSlam::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    if (entry.animationName() != stateAttack) return;
    if (!tuning_.sound.empty()) AudioManager::PlaySoundStatic(tuning_.sound);
    // Targets are looked up at the event, so a hero who has left the circle by then is not hit. A
    // clip with two events strikes twice.
    for (engine::GameObject* target : FindTargets()) {
        if (auto* damageable = target->GetComponent<IDamageable>()) {
            Damager hit = damager();
            damageable->TakeDamage(&hit);
        }
    }
}

void BossWalkSlam::Update() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    // The hero is fetched anew each frame, so turning simply stops when there is none.
    if (!action || !body || !hero) return;
    BossAim::TurnToward(*body, transform().position(), hero->transform().position(),
                        engine::Time::deltaTime() * tuning_.turnRate, 0.1f);
}
