#pragma once
// Screen points to element space and back: a screen point is a ray from the canvas's camera, and
// an element is hit where that ray crosses the element's plane, whatever its rotation or scale.
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class RectTransform;

namespace ui {

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

Ray ScreenRay(Canvas& canvas, const Vector2& screenPoint);
// Where the ray crosses the element's plane, in its local units; nullopt when it runs along it.
std::optional<Vector2> HitLocal(const RectTransform& rt, const Ray& ray);
// The screen point over an element's local point.
Vector2 LocalToScreen(Canvas& canvas, const RectTransform& rt, const Vector2& local);
// A screen point in an element's local units, through the canvas above it.
std::optional<Vector2> ScreenToLocal(const RectTransform& rt, const Vector2& screenPoint);

}  // namespace ui
}  // namespace engine
