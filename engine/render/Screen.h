#pragma once
// The game's screen in pixels. Headless it is the runtime's screen size (1080 x 1920 unless a test
// sets it); in the window it is the 9:16 game column.
#include "engine/math/Vector2.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static int width();
    static int height();
    // Takes effect at once for cameras; the window backend follows it on its next frame.
    static void SetResolution(int width, int height, bool fullscreen);
    static bool fullScreen() { return fullScreen_; }
    static Resolution currentResolution();
    // The display's, in the window; 160 headless unless set.
    static float dpi();
    static void SetDpi(float dpi) { dpi_ = dpi > 0.0f ? dpi : 0.0f; }

private:
    static inline bool fullScreen_ = false;
    static inline float dpi_ = 160.0f;
};

class QualitySettings {
public:
    // 0-2: rendering detail only (particle counts, outline smoothness); never read by gameplay.
    static int level() { return level_; }
    static void SetLevel(int level) { level_ = level < 0 ? 0 : (level > 2 ? 2 : level); }

private:
    static inline int level_ = 2;
};

}  // namespace engine
