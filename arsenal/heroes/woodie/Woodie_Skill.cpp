/*
 * Runs one cast of the skill as a coroutine: Action restarts it, and it raises the skill flag,
 * plays the opening, counts the cast time down and lowers the flag again. Destruction lowers the
 * flag as well, for a cast that is cut short before its last step.
 */
#include "arsenal/heroes/woodie/Woodie_Skill.h"

#include "arsenal/kit/SkillCast.h"
#include "battle/hero/CharacterAnimState.h"
#include "battle/hero/Hero_Data.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace {
constexpr int kSkillTrack = 2;
}  // namespace

float Woodie_Skill::timeAction() const { return SkillCast::TimeSkillCast(data.Get()); }

void Woodie_Skill::Awake() {
    Hero_Skill::Awake();
    // The hero's object is searched when there is hero data, else this one; references that are
    // already set are kept.
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    if (!skeletonAnimation) skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (!characterAnimState) characterAnimState = owner.GetComponent<CharacterAnimState>();
    if (!skeletonAnimation) engine::LogError("'{}' has no skeleton; Woodie's skill cannot raise his gun", gameObject().name);
}

void Woodie_Skill::Action() {
    Hero_Skill::Action();
    // An older cast still running would lower the skill flag in the middle of the new one.
    StopAllCoroutines();
    StartCoroutine(IEAction(this));
}

void Woodie_Skill::OnObjectDestroyed() {
    Hero_Skill::OnObjectDestroyed();
    SetIsSkilling(false);
}

engine::Routine Woodie_Skill::IEAction(Woodie_Skill* self) {
    self->SetIsSkilling(true);
    if (self->characterAnimState) self->characterAnimState->isCastSkill = true;
    float wait = 0.0f;
    // Without a skeleton the wait stays 0 and the cast goes on with no opening.
    if (engine::SkeletonAnimator* skeleton = self->skeletonAnimation.Get()) {
        wait = skeleton->state().SetAnimation(kSkillTrack, self->stateUp, false).duration();
    }
    co_await engine::WaitForSeconds(wait);
    // The cast time is read after the opening, so it comes on top of the animation's length.
    co_await SkillCast::IECountDown(self->timeAction());
    // Both cast flags stay set: the next ordinary attack clears them and so ends the volley.
    self->SetIsSkilling(false);
}
