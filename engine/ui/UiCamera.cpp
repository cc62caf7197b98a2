#include "engine/ui/UiCamera.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace engine::ui {

namespace {

// Content sets the UI camera's fitWidth to 5.4: the visible width is 10.8 world units on any
// portrait screen, so one world unit is 100 reference pixels. Without a camera (tests that build
// bare canvases) the UI sees the screen as that camera would.
constexpr float kUiFitWidth = 5.4f;

CanvasView DefaultView() {
    CanvasView v;
    Vector2Int screen = Runtime::Current() ? Runtime::Current()->screenSize() : Vector2Int(1080, 1920);
    v.viewportSize = Vector2(static_cast<float>(screen.x), static_cast<float>(screen.y));
    float aspect = v.viewportSize.y > 0.0f ? v.viewportSize.x / v.viewportSize.y : 1.0f;
    v.orthographicSize = kUiFitWidth / aspect;
    return v;
}

}  // namespace

Camera* CameraOf(Canvas& rootCanvas) {
    if (rootCanvas.renderMode == RenderMode::ScreenSpaceCamera) {
        if (Camera* c = rootCanvas.worldCamera.Get()) return c;
        if (Camera* c = Camera::Find("ui")) return c;
    }
    if (Camera* c = rootCanvas.worldCamera.Get()) return c;
    return Camera::main();
}

CanvasView ViewOf(Canvas& rootCanvas) {
    Camera* cam = CameraOf(rootCanvas);
    if (!cam || !cam->gameObject().activeInHierarchy()) return DefaultView();
    CanvasView v;
    v.cameraPosition = cam->transform().position();
    v.cameraRotation = cam->transform().rotation();
    v.orthographicSize = cam->orthographicSize();
    Rect px = cam->pixelRect();
    v.viewportOrigin = px.position();
    v.viewportSize = px.size();
    return v;
}

}  // namespace engine::ui
