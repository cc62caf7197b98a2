#pragma once
// Process-level facts of the running game.
namespace engine {

class Application {
public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
    // Acts at the end of the frame: the runner stops after it.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuit() { quitRequested_ = false; }

private:
    static inline int targetFrameRate_ = 60;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
