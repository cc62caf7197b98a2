/*
 * Each enabling restarts track 0 with the entrance, then queues the looping idle behind it,
 * delayed by the entrance's duration.
 */
#include "menu/shell/SkeletonGraphicMachine.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/GameObject.h"

void SkeletonGraphicMachine::OnEnable() {
    auto* skeleton = gameObject().GetComponent<engine::SkeletonAnimator>();
    if (!skeleton) return;
    engine::TrackEntry& appear = skeleton->state().SetAnimation(0, stateAppear, false);
    skeleton->state().AddAnimation(0, stateIdle, true, appear.duration());
}
