/*
 * Converts between screen pixels and world points, resolves how canvases nest, and fits a root
 * screen-space canvas to its camera. Place does the fitting: it takes the camera's view, divides
 * the viewport by the scaler's factor for the size, then sets scale and pose before syncing the
 * rects below. For such a canvas scaleFactor reads back the scale Place wrote, so it is current
 * only after placement. GroupStateOf stands apart and folds group settings up the parent chain.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiModule.h"

namespace engine {

// With half-height 9.6 and a 1080 by 1920 viewport, the visible area is 10.8 by 19.2 units, so
// pixel (1080, 960) lands 5.4 units along the camera's right axis.
Vector3 CanvasView::ScreenToWorld(const Vector2& screen) const {
    float h = orthographicSize * 2.0f;
    float w = h * (viewportSize.y > 0.0f ? viewportSize.x / viewportSize.y : 1.0f);
    Vector2 n = (screen - viewportOrigin) / viewportSize;
    return cameraPosition + cameraRotation * Vector3((n.x - 0.5f) * w, (n.y - 0.5f) * h, 0.0f);
}

Vector2 CanvasView::WorldToScreen(const Vector3& world) const {
    float h = orthographicSize * 2.0f;
    float w = h * (viewportSize.y > 0.0f ? viewportSize.x / viewportSize.y : 1.0f);
    Vector3 d = Quaternion::Inverse(cameraRotation) * (world - cameraPosition);
    return viewportOrigin + Vector2(d.x / w + 0.5f, d.y / h + 0.5f) * viewportSize;
}

float CanvasScaler::ScaleFactorFor(const Vector2& screen) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    // Blending logarithms keeps doubling and halving symmetric: width ratio 2 and height ratio 0.5
    // at match 0.5 give 1, where a plain average would give 1.25.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(logW + (logH - logW) * m);
}

GroupState GroupStateOf(const GameObject& obj) {
    GroupState s;
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        for (int i = 0; i < o.componentCount(); ++i) {
            auto* g = ComponentCast<CanvasGroup>(&o.GetComponentAt(i));
            // A disabled group contributes nothing, but the walk goes on to the groups above it.
            if (!g || !g->enabled()) continue;
            s.alpha *= Mathf::Clamp01(g->alpha);
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        }
    }
    return s;
}

void Canvas::OnAttached() {
    // Layout and events run only while the module exists; a canvas is what needs them.
    UiModule::Get();
    // rectTransform() casts without checking, so a plain Transform is reported here; attaching
    // still goes ahead.
    if (!dynamic_cast<RectTransform*>(&transform())) {
        LogWarningOnce("ui.canvas.rect." + gameObject().Path(),
                       "Canvas on '{}': the object was not made with .rect = true, so it has no rectangle",
                       gameObject().Path());
    }
}

Canvas* Canvas::parentCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return *c;
}

Canvas& Canvas::sortingCanvas() {
    Canvas* c = this;
    // Stops at the first overriding canvas, or at the root when none overrides.
    while (!c->overrideSorting) {
        Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return *c;
}

CanvasView Canvas::view() { return ui::ViewOf(rootCanvas()); }

float Canvas::scaleFactor() {
    CanvasView v = view();
    float pixelsPerUnit = v.orthographicSize > 0.0f ? v.viewportSize.y / (v.orthographicSize * 2.0f) : 1.0f;
    // Pixels per world unit times world units per canvas unit: 1920 / 19.2 = 100, and a scale of
    // 0.01 gives 1. The absolute value keeps a flipped canvas positive.
    return pixelsPerUnit * std::fabs(rootCanvas().transform().lossyScale().y);
}

void Canvas::Place() {
    RectTransform* rt = RectTransform::Of(&transform());
    if (!rt) return;
    // A root canvas is its own root, so the view is looked up without walking up for it again.
    if (renderMode != RenderMode::ScreenSpaceCamera || parentCanvas() != nullptr) {
        rt->SyncActivePlacement();
        return;
    }
    CanvasView v = ui::ViewOf(*this);
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    float sf = scaler && scaler->enabled() ? scaler->ScaleFactorFor(v.viewportSize) : 1.0f;
    Vector2 size = v.viewportSize / sf;
    // Centred anchors and pivot make the position set below the canvas's middle, so it sits on the
    // camera's axis.
    rt->anchorMin = rt->anchorMax = rt->pivot = Vector2(0.5f, 0.5f);
    if (!rt->sizeDelta.Exactly(size)) rt->SetSizeDelta(size);

    // Makes the canvas height span the visible height: 19.2 units over 2400 canvas units gives
    // 0.008.
    float s = size.y > 0.0f ? v.orthographicSize * 2.0f / size.y : 1.0f;
    Vector3 scale(s, s, s);
    if (Transform* p = rt->parent()) {
        Vector3 ps = p->lossyScale();
        // Local scale multiplies with the parent's, so dividing by it leaves s as the world scale;
        // a zero axis falls back to s.
        scale = Vector3(ps.x != 0.0f ? s / ps.x : s, ps.y != 0.0f ? s / ps.y : s, ps.z != 0.0f ? s / ps.z : s);
    }
    if (!(rt->localScale() == scale)) rt->SetLocalScale(scale);
    Vector3 pos = v.cameraPosition + v.cameraRotation * Vector3(0.0f, 0.0f, planeDistance);
    if (!(rt->position() == pos) || !(rt->rotation() == v.cameraRotation)) {
        rt->SetPositionAndRotation(pos, v.cameraRotation);
    }
    rt->SyncActivePlacement();
}

}  // namespace engine
