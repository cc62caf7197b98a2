/*
 * Supplies the 3D counterpart of the Vector2 operations, adding a vector cross product, projection
 * and angles about an axis. Lengths are mostly compared in squared form, and a root is taken only
 * when a division needs it. Vectors that are too short yield zero vectors or zero angles rather
 * than NaN. The include of Vector2.h near the end is deliberate, as the two types convert into
 * each other.
 */
#pragma once
// A 3D float vector. Poses are 3D so that a 180 degree turn about y mirrors a sprite in x.
#include "engine/math/Mathf.h"

namespace engine {

struct Vector2;

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // The default z makes a two-argument call a point on the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A 2D point on the z = 0 plane.
    constexpr Vector3(const Vector2& v);

    static const Vector3 zero, one, up, down, left, right, forward, back;

    // Indexes other than 0 and 1 all give z, without a range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const {
        float m = magnitude();
        // Very short vectors become zero; the quaternion builders test for that to detect a
        // missing direction.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_, float z_) { x = x_; y = y_; z = z_; }
    // Tells apart values that == merges, but still treats 0 and -0 as equal and NaN as unequal.
    bool Exactly(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // The tolerance is absolute, not relative: at large coordinates neighbouring floats lie
    // further apart than 1e-5, so the test becomes effectively exact.
    bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments negates the result. Right crossed with up gives
    // forward, (0, 0, 1).
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    // Clamping t keeps the result between the endpoints; LerpUnclamped extrapolates, so t = 2 goes
    // as far again past y.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
        Vector3 d = target - current;
        float sq = d.sqrMagnitude();
        // Arrival returns target itself, so repeated steps end on its exact value instead of
        // hovering around it. A negative maxDelta skips this test and moves away.
        if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
        float m = std::sqrt(sq);
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta, current.z + d.z / m * maxDelta};
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Comparing squares assumes maxLength is not negative.
        if (sq > maxLength * maxLength) {
            float m = std::sqrt(sq);
            return {v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength};
        }
        return v;
    }
    // Unsigned, from 0 to 180 degrees; a zero vector gives 0.
    static float Angle(const Vector3& from, const Vector3& to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Keeps rounding error from taking acos outside its domain.
        float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(d) * Mathf::Rad2Deg;
    }
    // Signed angle about axis, in (-180, 180].
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        float a = Angle(from, to);
        // The sign tells whether the turn from one vector to the other runs with or against axis,
        // so only the direction of axis matters, not its length. Right to up is 90 about forward
        // and -90 about back.
        float s = Dot(axis, Cross(from, to)) < 0.0f ? -1.0f : 1.0f;
        float r = a * s;
        // A half turn reads as 180 whichever sign the cross product took.
        return r <= -180.0f ? 180.0f : r;
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Project(const Vector3& v, const Vector3& n) {
        float sq = n.sqrMagnitude();
        if (sq < Mathf::Epsilon) return zero;
        // Dividing by the squared length means n need not be a unit vector: v = (3, 4, 0) on n =
        // (2, 0, 0) gives 6 / 4 = 1.5, so (3, 0, 0).
        return n * (Dot(v, n) / sq);
    }
    // Here normal does need unit length, or the added part is scaled by its square.
    static Vector3 Reflect(const Vector3& dir, const Vector3& normal) { return dir + normal * (-2.0f * Dot(normal, dir)); }
    // Works per component, so the result may equal neither input; Min and Max together give the
    // corners of a bounding box.
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
};

constexpr Vector3 operator*(float s, const Vector3& v) { return {v.x * s, v.y * s, v.z * s}; }

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
// Forward is +z, the direction LookRotation treats as unrotated.
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

}  // namespace engine

#include "engine/math/Vector2.h"

namespace engine {
// Placed after the include because it needs the full Vector2 definition.
constexpr Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
}  // namespace engine
