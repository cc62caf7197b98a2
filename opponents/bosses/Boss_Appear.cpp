/*
 * Plays the entrance animation and sound from Awake, each only if it is set.
 */
#include "opponents/bosses/Boss_Appear.h"

#include "core/audio/AudioManager.h"
#include "engine/object/GameObject.h"

void Boss_Appear::Awake() {
    skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get(); skeleton && !stateAppear.empty()) {
        engine::AnimationState& state = skeleton->state();
        const float duration = state.SetAnimation(1, stateAppear, false).duration();
        // Queued to begin when the entrance ends, with a 0.2 s mix, so track 1 stops covering the
        // track below.
        state.AddEmptyAnimation(1, 0.2f, duration);
    }
    if (!sound.empty()) AudioManager::PlaySoundStatic(sound);
}
