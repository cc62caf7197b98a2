#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    struct Def {
        float radius = 0.5f;
        Vector2 offset{};
        bool isTrigger = false;
    };

    CircleCollider2D() = default;
    explicit CircleCollider2D(const Def& def);
    CircleCollider2D(const CircleCollider2D&) = default;

    // In local units; the world radius is radius x max(|sx|, |sy|) of the lossy scale.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    ColliderShape shape() const override { return ColliderShape::Circle; }

protected:
    void EmitPieces(const Affine2D& frame, const Vector2& scale, std::vector<ShapePiece>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
