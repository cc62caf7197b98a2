/*
 * Drives the roll with two coroutines. IEAction steps through rise, spin and landing;
 * IERollDamage, started with the spin, hits in ticks for as long as isRolling stays set. The
 * skilling flag spans all three phases, while isRolling covers the spin alone. Both coroutines
 * must be stopped before a new roll begins, and OnObjectDestroyed puts the shared state back when
 * a roll is cut short.
 */
#include "arsenal/heroes/andor/Andor_Skill.h"

#include "arsenal/heroes/andor/Andor_FindTarget.h"
#include "battle/damage/IDamageable.h"
#include "battle/hero/Hero_Data.h"
#include "core/audio/AudioManager.h"
#include "core/tables/heroes/AndorDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/audio/AudioSource.h"

void Andor_Skill::Apply(const Def& def) {
    stateUp = def.stateUp;
    stateRoll = def.stateRoll;
    stateDown = def.stateDown;
    effectSpin = def.effectSpin;
    effectHit = def.effectHit;
    roll = def.roll;
}

void Andor_Skill::Awake() {
    Hero_Skill::Awake();
    skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
}

float Andor_Skill::timeAction() const {
    const Hero_Data* owner = data.Get();
    const auto* stats = owner ? dynamic_cast<const AndorData*>(owner->currentData.get()) : nullptr;
    // With no hero, or with current stats that are not AndorData, the spin is given 0 seconds.
    return stats ? stats->timeMainSkill : 0.0f;
}

void Andor_Skill::Action() {
    Hero_Skill::Action();
    // Stops a running sequence together with its damage loop. Left alone, the older one would
    // clear isRolling and the skilling flag in the middle of the new roll.
    StopAllCoroutines();
    StartCoroutine(IEAction(this));
}

void Andor_Skill::OnObjectDestroyed() {
    Hero_Skill::OnObjectDestroyed();
    // The hero can go down in mid-roll, before IEAction reaches its own closing steps, so flags,
    // effect and sound are put back here.
    SetIsSkilling(false);
    isRolling = false;
    if (effectSpin) effectSpin->SetActive(false);
    StopRollSound();
}

void Andor_Skill::OnDestroy() { StopRollSound(); }

void Andor_Skill::StopRollSound() {
    // The source goes back to the sound pool once its clip is over and may be playing another
    // sound by now: only the roll's own clip is stopped.
    engine::AudioSource* source = skillSoundSource.Get();
    if (source && skillSoundClip && source->clip() == skillSoundClip && source->isPlaying()) source->Stop();
    skillSoundSource = nullptr;
    skillSoundClip = nullptr;
}

namespace {
// Once on track 1, the track freed after it; its length, or 0 without a skeleton.
float PlayOnce(engine::SkeletonAnimator* skeleton, const std::string& name) {
    if (!skeleton) return 0.0f;
    engine::TrackEntry& entry = skeleton->state().SetAnimation(1, name, false);
    const float length = entry.duration();
    // The empty animation is queued with the clip's length as its delay: a clip of 0.5 s frees the
    // track at 0.5 s, which is also how long the caller waits.
    skeleton->state().AddEmptyAnimation(1, 0.0f, length);
    return length;
}
}  // namespace

engine::Routine Andor_Skill::IEAction(Andor_Skill* self) {
    engine::SkeletonAnimator* skeleton = self->skeletonAnimation.Get();
    self->StopRollSound();
    self->SetIsSkilling(true);
    self->isRolling = false;
    co_await engine::WaitForSeconds(PlayOnce(skeleton, self->stateUp));

    // Read once, so that the looped animation and the wait below last equally long even if the
    // stats change during the spin.
    const float rolling = self->timeAction();
    // Must be set before IERollDamage starts, as its loop ends at once when the flag is false.
    self->isRolling = true;
    self->StartCoroutine(IERollDamage(self));
    self->skillSoundSource = AudioManager::PlaySoundStatic("WHOOSH_Miss_mono");
    self->skillSoundClip = self->skillSoundSource ? self->skillSoundSource->clip() : nullptr;
    if (skeleton) {
        skeleton->state().SetAnimation(1, self->stateRoll, true);
        // The roll animation loops and would not end by itself; this entry cuts it off after the
        // spin's time.
        skeleton->state().AddEmptyAnimation(1, 0.0f, rolling);
    }
    if (self->effectSpin) self->effectSpin->SetActive(true);
    co_await engine::WaitForSeconds(rolling);

    self->StopRollSound();
    if (self->effectSpin) self->effectSpin->SetActive(false);
    // The damage loop sees this at its next check and ends. Landing deals no damage, yet the
    // skilling flag stays set until it is over.
    self->isRolling = false;
    co_await engine::WaitForSeconds(PlayOnce(skeleton, self->stateDown));
    self->SetIsSkilling(false);
}

engine::Routine Andor_Skill::IERollDamage(Andor_Skill* self) {
    // Built once per spin, so a change to the hero's damage during the spin has no effect on it. A
    // skill packet of 10 damage hits for 20 on each tick.
    Damager packet = self->damager().Clone();
    packet.effect = self->effectHit;
    packet.damage *= kRollFactor;
    while (self->isRolling) {
        if (Andor_RollFindTarget* reach = self->roll.Get()) {
            // Collected first: a target knocked down by the spin changes what the circle holds.
            std::vector<engine::Ref<engine::GameObject>> inside;
            for (engine::GameObject* o : reach->FindTargets()) inside.emplace_back(o);
            for (const auto& o : inside) {
                if (auto* damageable = o ? o->GetComponent<IDamageable>() : nullptr) damageable->TakeDamage(&packet);
            }
        }
        // Each tick searches afresh: a target that stays inside is hit again every 0.1 s, and one
        // that enters late is hit from then on. A spin of 2 s makes about 20 ticks.
        co_await engine::WaitForSeconds(kTick);
    }
}
