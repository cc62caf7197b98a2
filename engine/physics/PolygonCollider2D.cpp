/*
 * Splits an outline, concave or not, into convex pieces each time the points are set, then places
 * the stored pieces in a body's frame when EmitPieces is called. The pieces are kept without the
 * offset, so a new frame or offset needs no new split.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/log/Log.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() : PolygonCollider2D(Def{}) {}

PolygonCollider2D::PolygonCollider2D(const Def& def) {
    SetBaseFields(def.offset, def.isTrigger);
    SetPoints(def.points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    // Comes before ShapeChanged because EmitPieces reads pieces_, not points_.
    Decompose();
    ShapeChanged();
}

void PolygonCollider2D::Decompose() {
    std::vector<b2Vec2> outline;
    outline.reserve(points_.size());
    for (const Vector2& p : points_) outline.emplace_back(p.x, p.y);
    pieces_ = DecomposeOutline(outline);
    if (pieces_.empty()) {
        LogWarningOnce("PolygonCollider2D.points", "PolygonCollider2D outline of {} points encloses no area; it collides with nothing",
                       points_.size());
    }
}

void PolygonCollider2D::EmitPieces(const Affine2D& frame, const Vector2&, std::vector<ShapePiece>& out) const {
    const b2Vec2 o(offset().x, offset().y);
    for (const ConvexPiece& local : pieces_) {
        ShapePiece piece;
        piece.kind = ShapePiece::Kind::Polygon;
        piece.count = local.count;
        // The offset goes in before the frame, so the frame scales and turns it too: with a = 2
        // and c = 0, vertex x 0.5 and offset x 1 give 3 + tx.
        for (int i = 0; i < local.count; ++i) piece.v[i] = frame.Apply(local.vertices[i] + o);
        out.push_back(piece);
    }
}

}  // namespace engine
