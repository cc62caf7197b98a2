/*
 * Turns a radius and offset into a single circle piece, and marks the fixtures stale through
 * ShapeChanged when the radius is set.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

CircleCollider2D::CircleCollider2D(const Def& def) {
    SetBaseFields(def.offset, def.isTrigger);
    SetRadius(def.radius);
}

void CircleCollider2D::SetRadius(float radius) {
    // -2 is taken as 2, while NaN or infinity leaves the old radius and skips the rebuild.
    if (!std::isfinite(radius) || radius < 0.0f) {
        LogWarningOnce("CircleCollider2D.radius", "CircleCollider2D radius {} is not a size; taken as {}", radius,
                       std::isfinite(radius) ? std::fabs(radius) : radius_);
        if (!std::isfinite(radius)) return;
        radius = std::fabs(radius);
    }
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::EmitPieces(const Affine2D& frame, const Vector2& scale, std::vector<ShapePiece>& out) const {
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Circle;
    piece.count = 1;
    piece.v[0] = frame.Apply(b2Vec2(offset().x, offset().y));
    // A circle piece has one radius, so uneven scale can't make an ellipse. Radius 0.5 at scale
    // (-3, 2) gives 1.5.
    piece.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.push_back(piece);
}

}  // namespace engine
