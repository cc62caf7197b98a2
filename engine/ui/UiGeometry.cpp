/*
 * Converts between screen points and an element's local plane by way of the canvas's view, with
 * ray casting and local conversion sharing HitLocal.
 */
#include "engine/ui/UiGeometry.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Ray ScreenRay(Canvas& canvas, const Vector2& screenPoint) {
    CanvasView v = canvas.view();
    return Ray{v.ScreenToWorld(screenPoint), v.forward()};
}

std::optional<Vector2> HitLocal(const RectTransform& rt, const Ray& ray) {
    Matrix4x4 inv = rt.worldToLocalMatrix();
    Vector3 o = inv.MultiplyPoint(ray.origin);
    Vector3 d = inv.MultiplyVector(ray.direction);
    if (std::fabs(d.z) < 1e-12f) return std::nullopt;
    // The element lies at local z = 0, so an origin z of -10 and a direction z of 2 give t = 5. A
    // negative t is accepted too, so the plane may lie behind the origin.
    float t = -o.z / d.z;
    return Vector2(o.x + d.x * t, o.y + d.y * t);
}

Vector2 LocalToScreen(Canvas& canvas, const RectTransform& rt, const Vector2& local) {
    return canvas.view().WorldToScreen(rt.TransformPoint(Vector3(local.x, local.y, 0.0f)));
}

std::optional<Vector2> ScreenToLocal(const RectTransform& rt, const Vector2& screenPoint) {
    Canvas* c = rt.gameObject().GetComponentInParent<Canvas>(true);
    if (!c) return std::nullopt;
    return HitLocal(rt, ScreenRay(*c, screenPoint));
}

}  // namespace engine::ui
