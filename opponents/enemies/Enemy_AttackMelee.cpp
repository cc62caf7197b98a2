/*
 * Awake subscribes to the skeleton's events, Start works out the scaled damage, and OnObjectInited
 * starts the attack loop borrowed from Enemy_Skill. Damage is dealt in the event handler, not in
 * that loop's caller, so a hit lands when the animation says so.
 */
#include "opponents/enemies/Enemy_AttackMelee.h"

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "core/helpers/GameExtension.h"
#include "engine/animation/TrackEntry.h"
#include "engine/object/GameObject.h"
#include "opponents/enemies/Enemy_Skill.h"

engine::Vector2 Enemy_AttackMelee::posCheck() const {
    return GameExtension::ToPosition2D(posAttack ? posAttack->position() : transform().position());
}

bool Enemy_AttackMelee::canAction() const {
    // Without an Enemy_Affect there is no freeze count to hold the enemy back; with one, a single
    // freeze is enough.
    const Enemy_Affect* a = affect.Get();
    return !a || a->countFreeze <= 0;
}

void Enemy_AttackMelee::Awake() {
    affect = GetComponent<Enemy_Affect>();
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) { AnimationState_Event(entry, e); });
    }
}

void Enemy_AttackMelee::Start() { damageCurrent = Enemy_Skill::ScaledDamage(damage); }

void Enemy_AttackMelee::OnObjectInited() {
    // A reused enemy may still have its earlier loop running, and two loops would double the
    // attacks.
    StopAllCoroutines();
    StartCoroutine(Enemy_Skill::IEStandard(skeletonAnimation, affect, stateAttack, 2, 0.2f, timeAttack));
}

void Enemy_AttackMelee::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    // Events from other animations on the same skeleton must not strike.
    if (entry.animationName() != stateAttack) return;
    for (engine::GameObject* target : FindTargets()) {
        // A fresh packet for each target keeps a change made by one victim from reaching the next.
        Damager packet{.damage = damageCurrent, .taker = this};
        if (auto* d = target->GetComponent<IDamageable>()) d->TakeDamage(&packet);
    }
}
