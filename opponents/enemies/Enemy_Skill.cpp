/*
 * Shared machinery for enemy skills. Awake finds the freeze state and the skeleton and subscribes
 * to its events, and Start fixes the scaled damage. A derived class starts IEStandard, which plays
 * the attack animation; an event from that animation comes back through AnimationState_Event to
 * OnAttackEvent, where the derived class acts.
 */
#include "opponents/enemies/Enemy_Skill.h"

#include "battle/enemy/Enemy_Data.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/state/GameSetup.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

float Enemy_Skill::ScaledDamage(float damage) {
    // Linear, not compounded: stage 3 gives 1.4 and stage 6 gives 2.0.
    const float stage = 1.0f + 0.2f * static_cast<float>(GameSetup::stageSelected - 1);
    return damage * stage * Enemy_Data::DifficultyFactor(GameSetup::gameLevel);
}

Damager Enemy_Skill::damager() {
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::decreaseDamageRangeEnemy);
    const float v = upgrade ? upgrade->GetCurrentValue() : 0.0f;
    // The upgrade value is a percentage: at 20, a current damage of 100 goes out as 80. It is read
    // per packet, so a change counts from the next use.
    return Damager{.damage = damageCurrent * (1.0f - v / 100.0f), .taker = this};
}

bool Enemy_Skill::canAction() const {
    const Enemy_Affect* a = affect.Get();
    // An enemy without the affect component counts as never frozen.
    return !a || a->countFreeze <= 0;
}

void Enemy_Skill::Awake() {
    affect = GetComponent<Enemy_Affect>();
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) { AnimationState_Event(entry, e); });
    }
}

void Enemy_Skill::Start() { damageCurrent = ScaledDamage(damage); }

void Enemy_Skill::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    // Events of other animations on the same skeleton are ignored.
    if (entry.animationName() == stateAttack) OnAttackEvent();
}

engine::Vector3 Enemy_Skill::HeroPosition() const {
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    return hero ? hero->transform().position() : transform().position();
}

float Enemy_Skill::PlayOnce(engine::SkeletonAnimator* skeleton, const std::string& state, int track, float mix) {
    if (!skeleton) return 0.0f;
    engine::AnimationState& s = skeleton->state();
    const float duration = s.SetAnimation(track, state, false).duration();
    // The empty animation is queued with the attack's length as its delay, so the track is
    // released only when the attack has played out.
    s.AddEmptyAnimation(track, mix, duration);
    return duration;
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle.
engine::Routine Enemy_Skill::IEStandard(engine::Ref<engine::SkeletonAnimator> skeleton, engine::Ref<Enemy_Affect> affect,
                                        std::string state, int track, float mix, float timeAttack) {
    while (true) {
        co_await engine::WaitForSeconds(timeAttack);
        co_await engine::WaitUntil([affect] {
            const Enemy_Affect* a = affect.Get();
            return !a || a->countFreeze <= 0;
        });
        // Without a skeleton the loop still waits a frame per turn.
        const float length = PlayOnce(skeleton.Get(), state, track, mix);
        co_await engine::WaitForSeconds(length);
    }
}
