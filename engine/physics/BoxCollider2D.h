/*
 * A rectangle in the collider's local space, held as a full size around the base class's offset;
 * Def bundles the starting values for construction.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    struct Def {
        Vector2 size{1.0f, 1.0f};
        Vector2 offset{};
        bool isTrigger = false;
    };

    BoxCollider2D() = default;
    explicit BoxCollider2D(const Def& def);
    BoxCollider2D(const BoxCollider2D&) = default;

    // Full width and height in local units, centred on the offset.
    Vector2 size() const { return size_; }
    void SetSize(const Vector2& size);
    ColliderShape shape() const override { return ColliderShape::Box; }

protected:
    void EmitPieces(const Affine2D& frame, const Vector2& scale, std::vector<ShapePiece>& out) const override;

private:
    // Finite and non-negative, because SetSize, the only method that changes it, enforces both.
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
