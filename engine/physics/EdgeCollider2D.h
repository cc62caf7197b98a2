/*
 * Keeps a collider's points in local space and hands them to the physics world as segments; the
 * last point is not joined to the first.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An open chain of segments, solid from both sides.
class EdgeCollider2D final : public Collider2D {
public:
    struct Def {
        // With no points given, the collider is a flat segment of length 1 centred on its offset.
        std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
        Vector2 offset{};
        bool isTrigger = false;
    };

    EdgeCollider2D();
    explicit EdgeCollider2D(const Def& def);
    EdgeCollider2D(const EdgeCollider2D&) = default;

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    ColliderShape shape() const override { return ColliderShape::Edge; }

protected:
    void EmitPieces(const Affine2D& frame, const Vector2& scale, std::vector<ShapePiece>& out) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
