#pragma once
// Read access to the frame's clocks, for game code. Values are float; the clocks behind them
// are double so long sessions keep their precision.
#include "engine/time/FrameClock.h"

namespace engine {

class Time {
public:
    // Scaled frame delta; inside FixedUpdate and the physics hooks, the fixed step.
    static float deltaTime() { return static_cast<float>(FrameClock::Current().deltaTime()); }
    static float unscaledDeltaTime() { return static_cast<float>(FrameClock::Current().unscaledDeltaTime()); }
    static float fixedDeltaTime() { return static_cast<float>(FrameClock::Current().fixedDeltaTime()); }
    static float maximumDeltaTime() { return static_cast<float>(FrameClock::kMaximumDeltaTime); }
    static float timeScale() { return FrameClock::Current().timeScale(); }
    static void SetTimeScale(float s) { FrameClock::Current().SetTimeScale(s); }
    // Scaled seconds since start.
    static float time() { return static_cast<float>(FrameClock::Current().time()); }
    static double timeAsDouble() { return FrameClock::Current().time(); }
    // Real seconds since start (simulated when headless).
    static float unscaledTime() { return static_cast<float>(FrameClock::Current().unscaledTime()); }
    static float realtimeSinceStartup() { return static_cast<float>(FrameClock::Current().unscaledTime()); }
    static double realtimeAsDouble() { return FrameClock::Current().unscaledTime(); }
    static int frameCount() { return FrameClock::Current().frameCount(); }
    static bool inFixedTimeStep() { return FrameClock::Current().inFixedStep(); }
};

}  // namespace engine
