#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexDecomposition.h"

namespace engine {

// A closed outline, concave allowed: it is split into convex pieces, each its own fixture.
class PolygonCollider2D final : public Collider2D {
public:
    struct Def {
        std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        Vector2 offset{};
        bool isTrigger = false;
    };

    PolygonCollider2D();
    explicit PolygonCollider2D(const Def& def);
    PolygonCollider2D(const PolygonCollider2D&) = default;

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    ColliderShape shape() const override { return ColliderShape::Polygon; }

protected:
    void EmitPieces(const Affine2D& frame, const Vector2& scale, std::vector<ShapePiece>& out) const override;

private:
    void Decompose();

    std::vector<Vector2> points_;
    std::vector<ConvexPiece> pieces_;  // local space, offset not applied
};

}  // namespace engine
