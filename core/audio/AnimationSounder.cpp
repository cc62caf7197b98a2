/*
 * Passes animation events named PlaySound on to the audio manager, whose repeat guard applies;
 * other events are ignored.
 */
#include "core/audio/AnimationSounder.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/AnimationEvent.h"

void AnimationSounder::PlaySound(std::string_view key) { AudioManager::PlaySoundStatic(key); }

void AnimationSounder::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.Is("PlaySound")) PlaySound(e.stringParameter);
}
