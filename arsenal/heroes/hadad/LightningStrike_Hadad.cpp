/*
 * Caches the Animator on waking, answers the matching animation event with a hit, and replays the
 * current state if the bolt is still active.
 */
#include "arsenal/heroes/hadad/LightningStrike_Hadad.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"

void LightningStrike_Hadad::Awake() { animator_ = GetComponent<engine::Animator>(); }

void LightningStrike_Hadad::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.Is(kHitEvent)) TakeDamage();
}

void LightningStrike_Hadad::TakeDamage() {
    Hit();
    // Hit() can leave the object inactive, and then there is no next link to animate.
    if (!gameObject().activeSelf()) return;
    // The next link shows its own strike and lands on that strike's event.
    if (engine::Animator* animator = animator_.Get()) {
        const engine::AnimatorStateInfo state = animator->GetCurrentStateInfo();
        if (!state.name.empty()) animator->Play(state.name, 0, 0.0f);
    }
}
