/*
 * Common half of the skeletal jumps. Awake hooks the skeleton's events, Action restarts the
 * derived class's IEAction, and that sequence starts clips through Play. Events keyed into the up
 * and down clips then come back as OnUp and OnDown, from where a derived jump can call AreaHit.
 */
#include "opponents/bosses/actions/BossJumpArea.h"

#include "battle/damage/BossDamagerCaculate.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/animation/TrackEntry.h"
#include "engine/object/GameObject.h"

engine::Vector2 BossJumpArea::posCheck() const {
    const engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

void BossJumpArea::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
            AnimationState_Event(entry, e);
        });
    }
}

float BossJumpArea::Action() {
    // A new call drops the running jump, so two sequences never drive the boss together.
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return pace_;
}

engine::Vector3 BossJumpArea::HeroPosition() const {
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    // With no hero the last posJump stands in, not the boss's position.
    return hero ? hero->transform().position() : posJump;
}

float BossJumpArea::Play(const std::string& name) {
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    // The length is 0 without a skeleton, so a sequence waiting on it moves straight on.
    return skeleton ? skeleton->state().SetAnimation(2, name, false).duration() : 0.0f;
}

void BossJumpArea::AreaHit() {
    for (engine::GameObject* target : FindTargets()) {
        if (auto* damageable = target->GetComponent<IDamageable>()) {
            // Each target gets its own packet, so changes made to one while it takes damage can't
            // reach the next.
            Damager hit{.damage = BossDamagerCaculate::GetValue(damage), .taker = this};
            damageable->TakeDamage(&hit);
        }
    }
}

void BossJumpArea::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    if (entry.animationName() == stateUp) OnUp();
    if (entry.animationName() == stateDown) OnDown();
}
