#pragma once
// A 2D affine map. An orthographic camera maps a world plane onto the screen affinely, even
// through a 3D object pose, so every shape is drawn through one of these.
#include "engine/math/Vector2.h"

namespace engine {

struct Affine2 {
    // x' = a*x + c*y + tx; y' = b*x + d*y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    Vector2 Apply(const Vector2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(const Vector2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after o: (this * o)(p) = this(o(p)).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
                b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // Geometric mean of the axis scales: how many target pixels one source unit covers.
    float MeanScale() const;
    bool Mirrors() const { return Determinant() < 0.0f; }
};

}  // namespace engine
