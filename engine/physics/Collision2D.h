#pragma once
// What a collision hook receives. Pointers are valid for the callback only.
#include <array>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    // Points away from the other collider, toward the one receiving the hook.
    Vector2 normal;
    // Negative while the shapes overlap.
    float separation = 0.0f;
};

struct Collision2D {
    static constexpr int kMaxContacts = 4;

    // The other side of the pair, and its body (null for a collider with no Rigidbody2D).
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    // The receiving side.
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // Velocity of the other body relative to the receiving one.
    Vector2 relativeVelocity;
    // The receiving side's contact normal (that of the first contact point; zero on Exit).
    Vector2 normal;
    std::array<ContactPoint2D, kMaxContacts> contacts{};
    int contactCount = 0;

    const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<std::size_t>(i)]; }
};

}  // namespace engine
