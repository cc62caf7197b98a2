/*
 * Supplies 2D vector arithmetic, interpolation, stepping and angle helpers, plus an integer pair
 * that converts to it. Vector2 and Vector3 convert into each other, so each header
 * forward-declares the other type and includes the other header only after its own struct. The
 * converting constructors are defined after those includes, once both types are complete. Moving
 * either include to the top would break that order.
 */
#pragma once
// A 2D float vector. Equality is approximate (within 1e-5), because gameplay compares positions
// that went through different float paths; use Exactly() where bits matter.
#include "engine/math/Mathf.h"

namespace engine {

struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z, as a 3D position read on the 2D plane.
    constexpr Vector2(const Vector3& v);

    static const Vector2 zero, one, up, down, left, right;

    // Index 0 is x and any other index gives y; there is no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    Vector2 normalized() const {
        float m = magnitude();
        // Below this length the direction is mostly noise, so the result is zero rather than a
        // huge or NaN vector. Callers can test for zero to detect it.
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_) { x = x_; y = y_; }
    bool Exactly(const Vector2& o) const { return x == o.x && y == o.y; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Component-wise, as the game scales sizes by vectors.
    constexpr Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    // A zero component in o gives infinity or NaN on that axis.
    constexpr Vector2 operator/(const Vector2& o) const { return {x / o.x, y / o.y}; }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Compares squared distance with 1e-5 squared, which saves a root. The relation is not
    // transitive: x values 0, 0.8e-5 and 1.6e-5 match their neighbours, but the first and last
    // differ. That makes it unfit for hashing or sorted keys.
    bool operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    // The z of the 3D cross product: positive when b lies counter-clockwise of a.
    static float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Never passes the goal.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
        Vector2 d = target - current;
        float sq = d.sqrMagnitude();
        // The zero test prevents a division by zero below. The sign test matters because squaring
        // hides a negative maxDelta: from (0, 0) to (3, 4), -5 would otherwise snap to the target,
        // but instead it moves away to (-3, -4).
        if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
        float m = std::sqrt(sq);
        // Dividing by the length gives a unit step: from (0, 0) to (3, 4) with maxDelta 2 lands on
        // (1.2, 1.6).
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Only longer vectors pay for the root: (6, 8) limited to 5 becomes (3, 4).
        if (sq > maxLength * maxLength) {
            float m = std::sqrt(sq);
            return {v.x / m * maxLength, v.y / m * maxLength};
        }
        return v;
    }
    // Unsigned angle in degrees; 0 when either vector is zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        // One root of the product replaces two separate lengths.
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the ratio just past 1, where acos would return NaN.
        float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(d) * Mathf::Rad2Deg;
    }
    // Signed angle in degrees in (-180, 180], positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        float a = Angle(from, to);
        // Parallel and opposite vectors have a zero cross product and count as positive. From
        // right to down the cross is -1, giving -90.
        float s = Cross(from, to) < 0.0f ? -1.0f : 1.0f;
        float r = a * s;
        // Folds -180 onto 180 so that a half turn has a single value.
        return r <= -180.0f ? 180.0f : r;
    }
    // A quarter turn counter-clockwise: right becomes up.
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Reflect(const Vector2& dir, const Vector2& normal) {
        // Expects a unit normal, since the length of normal is not divided out. Direction (1, -1)
        // on normal (0, 1) gives f = 2 and the result (1, 1).
        float f = -2.0f * Dot(normal, dir);
        return {f * normal.x + dir.x, f * normal.y + dir.y};
    }
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return a * b; }
    static Vector2 Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
};

// Lets the scalar stand on the left; the member operator covers only the right.
constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

// Whole-number pairs: screen sizes, grid cells.
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vector2Int&) const = default;
    constexpr Vector2Int operator+(const Vector2Int& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(const Vector2Int& o) const { return {x - o.x, y - o.y}; }
    // Implicit, so grid values work where a Vector2 is expected; magnitudes above 2^24 may round.
    operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

}  // namespace engine

#include "engine/math/Vector3.h"

namespace engine {
// Has to stay below the include, because it reads members of Vector3.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
}  // namespace engine
