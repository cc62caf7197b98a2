#include "arsenal/heroes/farious/Farious_Skill.h"

#include "arsenal/kit/SkillCast.h"
#include "battle/hero/Hero_Data.h"
#include "core/audio/AudioManager.h"
#include "core/pools/ObjectPooled.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"

float Farious_Skill::timeAction() const { return SkillCast::TimeSkillCast(data.Get()); }

void Farious_Skill::Start() {
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    if (!skeletonAnimation) skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
            if (entry.animationName() == stateUp) OpenGate();
        });
    } else {
        engine::LogError("'{}' has no skeleton; Farious's gate never opens", gameObject().name);
    }
}

void Farious_Skill::Action() {
    Hero_Skill::Action();
    StopAllCoroutines();
    StartCoroutine(IEAction(this));
}

void Farious_Skill::OnObjectDestroyed() {
    Hero_Skill::OnObjectDestroyed();
    SetIsSkilling(false);
}

void Farious_Skill::OpenGate() {
    engine::GameObject* held = portalOpen.Get();
    // A gate of an earlier cast goes back to its pool first, so that the pool hands that same gate
    // out again and moves it here; switched on where it stood it would be in use, a new gate would
    // come out beside it, and nothing would ever switch the old one off.
    if (held && held->GetComponent<ObjectPooled>()) {
        held->SetActive(false);
    } else if (held) {
        held->SetActive(true);
    }
    portalOpen = PoolingManager::GetObjectPooled(portalGateBabilon, transform().position());
}

engine::Routine Farious_Skill::IEAction(Farious_Skill* self) {
    AudioManager::PlaySoundStatic("raphen_skill");
    self->SetIsSkilling(true);
    float wait = 0.0f;
    if (engine::SkeletonAnimator* skeleton = self->skeletonAnimation.Get()) {
        wait = skeleton->state().SetAnimation(2, self->stateUp, false).duration();
    }
    co_await engine::WaitForSeconds(wait);
    if (engine::SkeletonAnimator* skeleton = self->skeletonAnimation.Get()) {
        skeleton->state().ClearTracks();
        skeleton->skeleton().SetToSetupPose();
    }
    co_await SkillCast::IECountDown(self->timeAction());
    self->SetIsSkilling(false);
    if (self->portalOpen) self->portalOpen->SetActive(false);
}
