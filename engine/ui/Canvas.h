#pragma once
// The root of a piece of UI. A screen-space canvas hangs in front of its camera and is sized by
// its CanvasScaler; a world-space canvas sits where its transform puts it. A canvas nested in
// another draws as part of it unless it overrides sorting, in which case it sorts by its own order
// among every canvas and sprite of its camera.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceCamera, WorldSpace };

// How a canvas's camera sees: enough to place a screen-space canvas and to turn screen points
// into rays.
struct CanvasView {
    Vector3 cameraPosition{0.0f, 0.0f, -10.0f};
    Quaternion cameraRotation;
    // Half the visible height, in world units.
    float orthographicSize = 9.6f;
    // The camera's part of the screen, in pixels.
    Vector2 viewportOrigin;
    Vector2 viewportSize{1080.0f, 1920.0f};

    // The world point on the camera's plane under a screen point, and the way the camera looks.
    Vector3 ScreenToWorld(const Vector2& screen) const;
    Vector2 WorldToScreen(const Vector3& world) const;
    Vector3 forward() const { return cameraRotation * Vector3::forward; }
};

class Canvas : public Component {
public:
    struct Def {
        RenderMode renderMode = RenderMode::ScreenSpaceCamera;
        int sortingOrder = 0;
        bool overrideSorting = false;
        float planeDistance = 100.0f;
        bool pixelPerfect = false;
    };
    Canvas() = default;
    explicit Canvas(const Def& d)
        : renderMode(d.renderMode), planeDistance(d.planeDistance), sortingOrder(d.sortingOrder),
          overrideSorting(d.overrideSorting), pixelPerfect(d.pixelPerfect) {}

    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool pixelPerfect = false;

    // The nearest canvas above this one, or null for a root canvas.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas& rootCanvas();
    // The canvas whose order this one draws by: itself when root or overriding, else its parent's.
    Canvas& sortingCanvas();
    int effectiveSortingOrder() { return sortingCanvas().sortingOrder; }
    // Screen pixels per canvas unit.
    float scaleFactor();
    RectTransform& rectTransform() const { return static_cast<RectTransform&>(transform()); }

    // The camera this canvas is seen through (the root canvas's for nested ones).
    CanvasView view();
    // Puts a screen-space root canvas in front of its camera at the scaled size (nested and
    // world-space canvases stay where they are), then brings the rects below up to date.
    void Place();

protected:
    void OnAttached() override;
};

}  // namespace engine
