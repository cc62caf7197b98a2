/*
 * Awake subscribes to the skeleton's events, Action plays the skill animation, and that
 * animation's event calls the derived class's AnimationState_Event, where the effect lives. A
 * derived class that overrides Awake or Action has to call the base one too: without the first no
 * event is heard, without the second no animation plays.
 */
#include "arsenal/drones/Drone_Skill.h"

#include "engine/object/GameObject.h"
#include "battle/hero/Hero_Data.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/state/GameDatas.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"

void Drone_Skill::Awake() {
    data = GetComponent<Drone_Data>();
    skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) {
        engine::LogError("drone '{}' has no skeleton; its skill never takes effect", gameObject().name);
        return;
    }
    skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
        // Only the animation's name is tested, so an animation carrying two events would run the
        // effect twice.
        if (entry.animationName() == stateSkill) AnimationState_Event(entry, e);
    });
}

void Drone_Skill::Action() {
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const Hero_Data* owner = hero ? hero->GetComponent<Hero_Data>() : nullptr;
    if (GameDatas::IsVoice() && owner && owner->database && !owner->database->voiceSkill.empty()) {
        AudioManager::PlaySoundStatic(owner->database->voiceSkill);
    }
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    engine::AnimationState& state = skeleton->state();
    // Track 2 is apart from the basic attack's track 1, so a cast does not replace an attack
    // animation and the shot waiting on it.
    const float duration = state.SetAnimation(kTrack, stateSkill, false).duration();
    state.AddEmptyAnimation(kTrack, kBlend, duration);
}

float Drone_Skill::SkillFactor() {
    const GeneralUpgradeDatabase* upgrade =
        ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increaseSkillDamageSpirit);
    // The upgrade value is a percentage: 25 gives a factor of 1.25, and a missing table gives 1.
    return 1.0f + (upgrade ? upgrade->GetCurrentValue() : 0.0f) / 100.0f;
}

Damager Drone_Skill::SkillDamager(float damageSkill) { return Damager{.damage = damageSkill * SkillFactor(), .taker = this}; }
