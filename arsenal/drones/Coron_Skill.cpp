/*
 * A cast runs in two stages: Action plays the animation and clears the old heal, then the
 * animation's event starts a routine that calls Heal step by step. Without a CoronData record the
 * routine plays its sound and ends.
 */
#include "arsenal/drones/Coron_Skill.h"

#include "engine/object/GameObject.h"
#include "battle/hero/Hero_Heal.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/tables/drones/CoronDatabase.h"

void Coron_Skill::Action() {
    Drone_Skill::Action();
    StopAllCoroutines();
}

void Coron_Skill::AnimationState_Event(engine::TrackEntry&, const engine::SkeletonEventData&) {
    StartCoroutine(IEHeal(this));
}

void Coron_Skill::Heal() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    Hero_Heal* heal = hero ? hero->GetComponent<Hero_Heal>() : nullptr;
    const Drone_Data* owner = data.Get();
    const CoronData* stats = owner ? owner->Stats<CoronData>() : nullptr;
    if (heal && stats) heal->Heal(stats->damageHeal * SkillFactor());
}

engine::Routine Coron_Skill::IEHeal(Coron_Skill* self) {
    AudioManager::PlaySoundStatic(kSound);
    const Drone_Data* owner = self->data.Get();
    for (float t = 0.0f;; t += kStep) {
        // Read anew each time: the level's record may be taken again while the heal runs.
        const CoronData* stats = owner ? owner->Stats<CoronData>() : nullptr;
        // t counts steps, not clock time, and is tested before the heal: with timeSkill 3 the hero
        // is healed at 0, 1 and 2, but not at 3.
        if (!stats || t >= stats->timeSkill) break;
        self->Heal();
        co_await engine::WaitForSeconds(kStep);
    }
}
