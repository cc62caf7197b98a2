/*
 * Turns a list of points into the two-point segments the physics world builds edge shapes from.
 * Construction and later edits both go through SetPoints, so the points EmitPieces reads are
 * finite.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

#include "engine/log/Log.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : EdgeCollider2D(Def{}) {}

EdgeCollider2D::EdgeCollider2D(const Def& def) {
    SetBaseFields(def.offset, def.isTrigger);
    SetPoints(def.points);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    // Dropping a bad point joins its neighbours: A, NaN, B becomes one segment from A to B.
    std::erase_if(points, [](const Vector2& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    if (points.size() < 2) {
        LogWarningOnce("EdgeCollider2D.points", "EdgeCollider2D needs at least two finite points; it collides with nothing");
    }
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::EmitPieces(const Affine2D& frame, const Vector2&, std::vector<ShapePiece>& out) const {
    const b2Vec2 o(offset().x, offset().y);
    // Written as i + 1 because size() - 1 would wrap round on an empty list; n points give n - 1
    // segments.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        ShapePiece piece;
        piece.kind = ShapePiece::Kind::Segment;
        piece.count = 2;
        piece.v[0] = frame.Apply(b2Vec2(points_[i].x, points_[i].y) + o);
        piece.v[1] = frame.Apply(b2Vec2(points_[i + 1].x, points_[i + 1].y) + o);
        out.push_back(piece);
    }
}

}  // namespace engine
