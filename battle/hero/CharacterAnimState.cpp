/*
 * Picks the run or idle animation by comparing this frame's position with the last one seen, and
 * does nothing during a cast.
 */
#include "battle/hero/CharacterAnimState.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/GameObject.h"

namespace {
// Squared, so it means a move of 0.00001 units.
constexpr float kStillSqr = 1e-10f;
}  // namespace

void CharacterAnimState::LateUpdate() {
    if (isCastSkill) return;
    const engine::Vector3 p = transform().position();
    if (auto* skeleton = gameObject().GetComponentInChildren<engine::SkeletonAnimator>()) {
        skeleton->SetAnimationName((p - lastPosition_).sqrMagnitude() >= kStillSqr ? stateRun : stateIdle);
    }
    lastPosition_ = p;
}
