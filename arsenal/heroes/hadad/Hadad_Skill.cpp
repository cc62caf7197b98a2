/*
 * Plays a skill animation and, on its event, sends out a pooled cloud that strikes by itself. Two
 * clocks run apart: the skilling flag lasts as long as the animation, while the cloud counts
 * timeAction from the event onwards. The flag can therefore drop while the cloud is still
 * striking, and ending the animation does not end the cloud.
 */
#include "arsenal/heroes/hadad/Hadad_Skill.h"

#include "arsenal/heroes/hadad/CloundThunder_Hadad_Skill.h"
#include "battle/hero/Hero_Data.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/heroes/HadadDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"

float Hadad_Skill::timeAction() const {
    const Hero_Data* owner = data.Get();
    const auto* stats = owner ? dynamic_cast<const HadadData*>(owner->currentData.get()) : nullptr;
    // Without matching stats the duration is 0, and a cloud called then switches itself off
    // without a strike.
    return stats ? stats->timeMainSkill : 0.0f;
}

void Hadad_Skill::Awake() {
    Hero_Skill::Awake();
    skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
            if (entry.animationName() == stateSkill) CallCloud();
        });
    } else {
        engine::LogError("'{}' has no skeleton; Hadad's skill never calls its cloud", gameObject().name);
    }
}

void Hadad_Skill::Action() {
    Hero_Skill::Action();
    // A repeated Action cuts off the earlier wait, which would otherwise lower the flag in the
    // middle of the new animation.
    StopAllCoroutines();
    StartCoroutine(IESkill(this));
}

void Hadad_Skill::OnObjectDestroyed() {
    Hero_Skill::OnObjectDestroyed();
    // If the routine is stopped during its wait it cannot lower the flag, and the staff would go
    // on holding its fire.
    SetIsSkilling(false);
}

void Hadad_Skill::CallCloud() {
    engine::GameObject* o = PoolingManager::GetObjectPooled(thunderCloundSource, transform().position());
    auto* cloud = o ? o->GetComponent<CloundThunder_Hadad_Skill>() : nullptr;
    if (!cloud) return;
    // Above the hero in play; outside a stage, above this hero.
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    cloud->SetFollow(hero ? *hero : gameObject());
    // The cloud gets a copy of the packet as it is now, and clones that again for each bolt.
    cloud->damager = damager().Clone();
    cloud->layerTarget = layerTarget;
    cloud->timeSkill = timeAction();
    // Fire comes last because its routine takes timeSkill as the starting value of its countdown.
    cloud->Fire();
}

engine::Routine Hadad_Skill::IESkill(Hadad_Skill* self) {
    AudioManager::PlaySoundStatic("raphen_skill");
    self->SetIsSkilling(true);
    float duration = 0.0f;
    if (engine::SkeletonAnimator* skeleton = self->skeletonAnimation.Get()) {
        engine::AnimationState& state = skeleton->state();
        duration = state.SetAnimation(1, self->stateSkill, false).duration();
        // Queued after the full animation, this empties the track so the skill's last pose does
        // not linger.
        state.AddEmptyAnimation(1, 0.0f, duration);
    }
    // Without a skeleton the duration stays 0, so the flag is raised only for a moment.
    co_await engine::WaitForSeconds(duration);
    self->SetIsSkilling(false);
}
