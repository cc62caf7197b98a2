/*
 * Plays the skill animation and lets its event bring out the ring. Action starts the animation
 * through ActionSkill; the listener added in Awake then starts IESkill, which shows the ring,
 * marks the skill as running, waits timeAction() seconds and then clears the mark and hides the
 * ring. Without a skeleton that chain never begins.
 */
#include "arsenal/heroes/kanika/Kanika_Skill.h"

#include "battle/hero/Hero_Data.h"
#include "core/tables/heroes/KanikaDatabase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"

float Kanika_Skill::timeAction() const {
    const Hero_Data* owner = data.Get();
    // The cast gives null for data of another hero, and the duration then falls back to 0.
    const auto* stats = owner ? dynamic_cast<const KanikaData*>(owner->currentData.get()) : nullptr;
    return stats ? stats->timeMainSkill : 0.0f;
}

void Kanika_Skill::Awake() {
    Hero_Skill::Awake();
    // The skeleton is the hero's body, a child of the hero.
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    if (!skeletonAnimation) skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
            // Events of other animations on the same skeleton are passed over by comparing the
            // entry's name with stateAction.
            if (entry.animationName() == stateAction) StartCoroutine(IESkill(this));
        });
    } else {
        engine::LogError("'{}' has no skeleton; Kanika's skill never brings out its ring", gameObject().name);
    }
}

void Kanika_Skill::Action() {
    Hero_Skill::Action();
    ActionSkill();
}

void Kanika_Skill::ActionSkill() {
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    engine::AnimationState& state = skeleton->state();
    const float duration = state.SetAnimation(1, stateAction, false).duration();
    // Queues an empty animation on track 1 after the clip's full length and with no mix time, so
    // the track lets go of the body when the clip ends.
    state.AddEmptyAnimation(1, 0.0f, duration);
}

void Kanika_Skill::Fire() {
    if (parentLaserSkill) parentLaserSkill->SetActive(true);
    if (animator) animator->SetBool("isHide", false);
}

void Kanika_Skill::OnObjectDestroyed() { SetIsSkilling(false); }

engine::Routine Kanika_Skill::IESkill(Kanika_Skill* self) {
    self->Fire();
    self->SetIsSkilling(true);
    co_await engine::WaitForSeconds(self->timeAction());
    self->SetIsSkilling(false);
    if (self->animator) self->animator->SetBool("isHide", true);
}
