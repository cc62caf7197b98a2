#pragma once
// The result of a line or ray cast; reads false when nothing was hit.
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    // Along the cast, 0 at its start and 1 at its end.
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
