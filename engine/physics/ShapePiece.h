#pragma once
// One convex part of a collider's outline in some 2D frame: a circle, a convex polygon or a
// segment. Colliders describe themselves as pieces; the world turns pieces into fixtures and
// bounds, so every shape goes through the same placement and validity checks.
#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>

#include <cmath>
#include <cstdint>

namespace engine {

// p' = (a x + c y + tx, b x + d y + ty): a collider's local frame placed in its body's frame,
// with scale and mirroring kept.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    b2Vec2 Apply(const b2Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float Det() const { return a * d - b * c; }
    bool Near(const Affine2D& o, float eps) const {
        return std::fabs(a - o.a) <= eps && std::fabs(b - o.b) <= eps && std::fabs(c - o.c) <= eps &&
               std::fabs(d - o.d) <= eps && std::fabs(tx - o.tx) <= eps && std::fabs(ty - o.ty) <= eps;
    }
};

struct ShapePiece {
    enum class Kind : std::uint8_t { Circle, Polygon, Segment };
    Kind kind = Kind::Circle;
    int count = 0;  // 1 for a circle (its centre), 2 for a segment, the corners of a polygon
    float radius = 0.0f;
    b2Vec2 v[b2_maxPolygonVertices];
};

}  // namespace engine
