/*
 * Picks the run or idle animation each frame from the mover's state; Awake looks up only the
 * references still unset.
 */
#include "battle/enemy/EnemyAnimate.h"

#include "engine/object/GameObject.h"

void EnemyAnimate::Awake() {
    if (!movement) movement = gameObject().GetComponentInParent<CharacterPointerMovement>();
    if (!skeleton) skeleton = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
}

void EnemyAnimate::Update() {
    if (!movement || !skeleton) return;
    skeleton->SetAnimationName(movement->moving() ? stateRun : stateIdle);
}
