#pragma once
// The one place that owns time. Advance() is called once per frame with the real delta; every
// clock the game reads (scaled, real, fixed-step accumulator, frame count) moves only here.
#include <cstdint>

#include "engine/runtime/CurrentInstance.h"

namespace engine {

class FrameClock : public CurrentInstance<FrameClock> {
public:
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    static constexpr double kFixedDeltaTime = 1.0 / 60.0;
    // The window clamps the measured delta to at least this, so a real step is never 0.
    static constexpr double kMinimumRealDelta = 1e-6;

    // Current(): the clock of the running Runtime, or a resting one when none is up.

    // Clamps realDelta to [kMinimumRealDelta, kMaximumDeltaTime], advances both clocks, the
    // fixed-step accumulator, and the frame count.
    void Advance(double realDelta);
    // Takes one fixed step from the accumulator if one is due.
    bool TakeFixedStep();

    // The fixed real step of a headless run.
    double realStep() const { return realStep_; }
    void SetRealStep(double s) { realStep_ = s > kMinimumRealDelta ? s : kMinimumRealDelta; }

    float timeScale() const { return timeScale_; }
    // Clamped to [0, 100].
    void SetTimeScale(float s);

    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double frameDeltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    int frameCount() const { return frameCount_; }
    double accumulator() const { return accumulator_; }

    // Set by the Runtime around FixedUpdate and the physics step, so deltaTime reads the step.
    void SetInFixedStep(bool on) { inFixedStep_ = on; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    double realStep_ = 1.0 / 60.0;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double fixedDeltaTime_ = kFixedDeltaTime;
    double accumulator_ = 0.0;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
