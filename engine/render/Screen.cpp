/*
 * Reads the size from the current runtime on each call, so no size is cached here, and passes
 * accepted resolution changes back to it. The fullscreen flag and dpi are statics and outlive any
 * one runtime.
 */
#include "engine/render/Screen.h"

#include <SDL.h>

#include "engine/backend/VideoBackend.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
Vector2Int Size() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->screenSize() : Vector2Int(1080, 1920);
}
}  // namespace

int Screen::width() { return Size().x; }
int Screen::height() { return Size().y; }

void Screen::SetResolution(int width, int height, bool fullscreen) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        LogWarning("Screen::SetResolution({}, {}) ignored: sizes must be in 1..16384", width, height);
        return;
    }
    fullScreen_ = fullscreen;
    if (Runtime* rt = Runtime::Current()) rt->SetScreenSize({width, height});
}

// The display is asked once, on the first call with a window; a failed query also uses that turn
// and leaves dpi_ as it was.
float Screen::dpi() {
    static bool asked = false;
    Runtime* rt = Runtime::Current();
    if (!asked && rt && rt->video().IsWindow()) {
        asked = true;
        float d = 0.0f;
        if (SDL_GetDisplayDPI(0, &d, nullptr, nullptr) == 0 && d > 0.0f) dpi_ = d;
    }
    return dpi_;
}

Resolution Screen::currentResolution() { return {width(), height(), 60}; }

}  // namespace engine
