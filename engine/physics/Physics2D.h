#pragma once
// World queries and the layer matrix. Every query first pushes pending transform writes and
// shape edits into the world, so it finds an object where Update just put it. Results are sorted
// by collider id (creation order), one entry per collider; two shapes overlap when they are at
// most 0.01 apart.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Physics2D {
public:
    static constexpr bool queriesHitTriggers = true;
    static constexpr bool queriesStartInColliders = true;
    // A radius at least this large takes every collider on the mask.
    static constexpr float kUnboundedRadius = 1e6f;
    // Casts longer than this (infinite ones included) are cut to it.
    static constexpr float kMaxCastDistance = 1e5f;

    // The matrix starts from the content physics table at every scene load.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& centre, float radius,
                                                     std::uint32_t layerMask = kAllLayers);
    // Clears `out`, fills it, and returns its size.
    static int OverlapCircle(const Vector2& centre, float radius, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& out);

    // The nearest hit from a to b, ties going to the lowest id. A start inside a collider hits it
    // at the start (distance 0, normal against the direction); a start within 0.01 outside one
    // does so only when the cast heads toward it.
    static RaycastHit2D Linecast(const Vector2& a, const Vector2& b, std::uint32_t layerMask = kAllLayers);
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
