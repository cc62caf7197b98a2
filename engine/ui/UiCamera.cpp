#include "engine/ui/UiCamera.h"

#include "engine/runtime/Runtime.h"

namespace engine::ui {

namespace {

// Content sets the UI camera's fitWidth to 5.4: the visible width is 10.8 world units on any
// portrait screen, so one world unit is 100 reference pixels.
constexpr float kUiFitWidth = 5.4f;

}  // namespace

CanvasView ViewOf(Canvas& rootCanvas) {
    (void)rootCanvas;
    CanvasView v;
    Vector2Int screen = Runtime::Current() ? Runtime::Current()->screenSize() : Vector2Int(1080, 1920);
    v.viewportSize = Vector2(static_cast<float>(screen.x), static_cast<float>(screen.y));
    float aspect = v.viewportSize.y > 0.0f ? v.viewportSize.x / v.viewportSize.y : 1.0f;
    v.orthographicSize = kUiFitWidth / aspect;
    return v;
}

}  // namespace engine::ui
