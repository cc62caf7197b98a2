#pragma once
// The root of a piece of UI. A screen-space canvas hangs in front of its camera and is sized by
// its CanvasScaler; a world-space canvas sits where its transform puts it. A canvas nested in
// another draws as part of it unless it overrides sorting, in which case it sorts by its own order
// among every canvas and sprite of its camera: a canvas is a renderer in its camera's pass, so a
// world sprite on the UI layer at order 6 draws over canvases of order 5 and below.
#include "engine/object/Tracked.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Renderer.h"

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

class Camera;

class Canvas : public Renderer, public Tracked<Canvas> {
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
        : renderMode(d.renderMode), planeDistance(d.planeDistance), overrideSorting(d.overrideSorting),
          pixelPerfect(d.pixelPerfect) {
        sortingOrder = d.sortingOrder;
    }

    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    // The camera a screen-space canvas hangs in front of (the "ui" camera when unset), or the one
    // that sees a world-space canvas (the main camera when unset).
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    // sortingOrder is the renderer's.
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
    // world-space canvases stay where they are), then brings the active rects below up to date.
    void Place();

    // A root or overriding canvas draws its graphics; a nested one is drawn with its parent.
    void Paint(RenderContext& context) override;

protected:
    void OnAttached() override;
};

}  // namespace engine
