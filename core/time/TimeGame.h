#pragma once
// The engine's time scale as the product of four factors, so that a board's pause, a video's
// pause, the speed buttons and the tutorial's freeze never overwrite one another: closing a board
// while sped up goes back to the speed-up, not to 1.
class TimeGame {
public:
    // Start-up hook: every factor back to 1 whenever a scene is unloaded, so no scene hands a
    // pause or a speed-up to the next. Once per runtime.
    static void Init();

    static float TimeScalePauseGame() { return timeScalePauseGame; }
    static void SetTimeScalePauseGame(float value);
    static float TimeScaleAds() { return timeScaleAds; }
    static void SetTimeScaleAds(float value);
    // Posts SpeedGameChanged before the scale is recomputed.
    static float TimeSpeedGame() { return timeSpeedGame; }
    static void SetTimeSpeedGame(float value);
    static float TimeTutorial() { return timeTutorial; }
    static void SetTimeTutorial(float value);

    // What a scene unload does, through the setters.
    static void ResetFactors();

private:
    static void Apply();

    static inline float timeScalePauseGame = 1.0f;
    static inline float timeScaleAds = 1.0f;
    static inline float timeSpeedGame = 1.0f;
    static inline float timeTutorial = 1.0f;
};
