/*
 * Turns a size and offset into one four-cornered polygon piece for the physics world. Size changes
 * pass through SetSize, which filters the value before ShapeChanged marks the fixtures stale.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/log/Log.h"

namespace engine {

BoxCollider2D::BoxCollider2D(const Def& def) {
    SetBaseFields(def.offset, def.isTrigger);
    SetSize(def.size);
}

void BoxCollider2D::SetSize(const Vector2& size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) {
        LogWarningOnce("BoxCollider2D.size", "BoxCollider2D size is not a number; kept the old one");
        return;
    }
    // A negative size is mirrored, so (-2, 1) is stored as (2, 1) and the corner order below never
    // flips.
    size_ = Vector2(std::fabs(size.x), std::fabs(size.y));
    ShapeChanged();
}

// The scale goes unused because `frame` already applies it to the corners.
void BoxCollider2D::EmitPieces(const Affine2D& frame, const Vector2&, std::vector<ShapePiece>& out) const {
    const float hx = 0.5f * size_.x, hy = 0.5f * size_.y;
    const b2Vec2 o(offset().x, offset().y);
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Polygon;
    piece.count = 4;
    piece.v[0] = frame.Apply(o + b2Vec2(-hx, -hy));
    piece.v[1] = frame.Apply(o + b2Vec2(hx, -hy));
    piece.v[2] = frame.Apply(o + b2Vec2(hx, hy));
    piece.v[3] = frame.Apply(o + b2Vec2(-hx, hy));
    out.push_back(piece);
}

}  // namespace engine
