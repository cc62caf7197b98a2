/*
 * Gathers the debug shapes on each output call, sorts them by order and paints them in column
 * pixels. It returns early without a runtime or a real window, so headless runs skip the search as
 * well.
 */
#include "engine/backend/DebugShapeDraw.h"

#include <algorithm>

#include "engine/backend/DebugShape.h"
#include "engine/backend/VideoBackend.h"
#include "engine/object/FindObjects.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void DebugShapeDraw::Output() {
    Runtime* rt = Runtime::Current();
    if (!rt || !rt->video().IsWindow()) return;
    VideoBackend& video = rt->video();
    Vector2Int px = video.size();
    // Pixels per world unit: a 1920-pixel column with halfHeight 9.6 gives 100.
    float scale = static_cast<float>(px.y) / (2.0f * halfHeight);
    Vector2 mid(static_cast<float>(px.x) * 0.5f, static_cast<float>(px.y) * 0.5f);
    shapes_.clear();
    FindObjectsOfType(shapes_);
    // Stable, so shapes of equal order keep the sequence the search returned.
    std::stable_sort(shapes_.begin(), shapes_.end(), [](const DebugShape* a, const DebugShape* b) { return a->order < b->order; });
    for (DebugShape* s : shapes_) {
        if (!s->IsLive()) continue;
        Transform& t = s->transform();
        Vector3 p = t.position();
        Vector3 ls = t.lossyScale();
        Vector2 c = mid + (Vector2(p) - center) * scale;
        Vector2 size(s->size.x * std::abs(ls.x) * scale, s->size.y * std::abs(ls.y) * scale);
        if (s->kind == DebugShape::Kind::Circle) {
            video.FillCircle(c, size.x * 0.5f, s->color);
        } else {
            // The box follows the object's rotation through its right and up axes; a circle needs
            // only its centre.
            Vector3 r = t.right(), u = t.up();
            Vector2 hx = Vector2(r) * (size.x * 0.5f), hy = Vector2(u) * (size.y * 0.5f);
            video.FillPolygon({c - hx - hy, c + hx - hy, c + hx + hy, c - hx + hy}, s->color);
        }
    }
}

}  // namespace engine
