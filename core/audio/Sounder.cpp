/*
 * Each enable cancels the pending call and schedules another; the chance is rolled when the delay
 * ends.
 */
#include "core/audio/Sounder.h"

#include "core/audio/AudioManager.h"
#include "engine/time/Random.h"

namespace {
constexpr const char* kPlayCall = "PlaySound";
}

void Sounder::OnEnable() {
    CancelInvoke(kPlayCall);
    Invoke(kPlayCall, [this] {
        if (engine::Random::Range(0, 100) < percentage) AudioManager::PlaySoundStatic(soundName);
    }, timeDelay);
}
