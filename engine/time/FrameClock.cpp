/*
 * Turns one real delta per frame into real and scaled time, and banks the scaled part until
 * repeated TakeFixedStep calls spend it.
 */
#include "engine/time/FrameClock.h"

namespace engine {
void FrameClock::SetTimeScale(float s) {
    if (!(s >= 0.0f)) s = 0.0f;  // NaN too
    if (s > 100.0f) s = 100.0f;
    timeScale_ = s;
}

void FrameClock::Advance(double realDelta) {
    if (!(realDelta >= kMinimumRealDelta)) realDelta = kMinimumRealDelta;
    if (realDelta > kMaximumDeltaTime) realDelta = kMaximumDeltaTime;
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = realDelta * static_cast<double>(timeScale_);
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    frameCount_ += 1;
}

bool FrameClock::TakeFixedStep() {
    // The slack absorbs rounding, so a banked 0.05 s yields all three steps of 1/60 s.
    if (accumulator_ >= fixedDeltaTime_ - 1e-9) {
        accumulator_ -= fixedDeltaTime_;
        if (accumulator_ < 0.0) accumulator_ = 0.0;
        return true;
    }
    return false;
}

}  // namespace engine
