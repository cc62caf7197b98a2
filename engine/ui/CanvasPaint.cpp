// The canvas's part in a camera pass: its graphics, back to front, each through its element's
// map to the screen, clipped by the masks above it.
#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawTarget.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiPaint.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The screen box of every mask above the graphic, cut down to the viewport.
Rect MaskClip(const Graphic& g, const Camera& cam, const Rect& viewport) {
    Rect clip = viewport;
    for (Transform* t = g.transform().parent(); t; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<RectMask2D>();
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!mask || !mask->enabled() || !rt) continue;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
        for (const Vector3& c : corners) {
            Vector2 s(cam.WorldToScreenPoint(c));
            lo = Vector2::Min(lo, s);
            hi = Vector2::Max(hi, s);
        }
        clip = Intersect(clip, Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
    }
    return clip;
}

}  // namespace

void Canvas::Paint(RenderContext& context) {
    if (!(isRootCanvas() || overrideSorting)) return;  // drawn with the canvas it sorts under
    for (Canvas* c = this; c; c = c->parentCanvas()) {
        if (!c->enabled()) return;
    }
    // Scratch kept across passes, so drawing allocates nothing once warm.
    static std::vector<Graphic*> graphics;
    graphics.clear();
    ui::CollectGraphics(*this, graphics);
    Painter& painter = context.painter;
    DrawTarget& target = painter.target();
    const Rect viewport = context.camera.pixelRect();
    Rect current = viewport;
    for (Graphic* g : graphics) {
        float alpha = GroupStateOf(g->gameObject()).alpha;
        if (alpha <= 0.0f) continue;
        Rect clip = MaskClip(*g, context.camera, viewport);
        if (clip.width <= 0.0f || clip.height <= 0.0f) continue;
        if (!(clip == current)) {
            target.SetClipRect(clip);
            current = clip;
        }
        Affine2 map = context.camera.PixelMapOf(g->transform().localToWorldMatrix());
        painter.SetTransform(map);
        UiPaint paint{painter, context.camera, alpha, map.MeanScale(), clip};
        g->Paint(paint);
    }
    if (!(current == viewport)) target.SetClipRect(viewport);
    painter.SetTransform(Affine2());
}

}  // namespace engine
