#pragma once
// Coron's chained lightning: a bolt from the drone to its target that jumps on up to three times
// to a random accepted target within 4 of the link it has just hit. Each link hits once, on the
// bolt animation's "TakeDamage" event, so the hit lands when the link is seen; the bolt switches
// itself off (back to its pool) when a link finds nowhere to go.
#include "arsenal/kit/ChainBeam.h"

class LightningStrike : public ChainBeam {
public:
    static constexpr int kSpread = 3;
    static constexpr const char* kHitEvent = "TakeDamage";

    // The chain starts from the root's position now; the root is not followed later.
    void Fire(const engine::Transform& rootAt, engine::GameObject& to);
    void FollowTarget() { Place(); }
    // The hit step of the current link.
    void TakeDamage() { Hit(); }

    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};
