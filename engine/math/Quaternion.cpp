/*
 * Builds rotations from angles, axes or directions, blends them, and reads them back as degrees.
 * Most results pass through Normalize, which keeps rounding drift out and falls back to the
 * identity for a near-zero quaternion. A quaternion and its negation are the same rotation, so the
 * blends and Angle account for the sign of the dot product. Euler and eulerAngles share one axis
 * order and have to change together.
 */
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Degrees into [0, 360), where -0 and 360 both come out as 0.
float WrapDegrees(float d) {
    // Floor rounds down, so negatives wrap upward: -90 becomes -90 + 360 = 270.
    float r = d - std::floor(d / 360.0f) * 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 in float, which lies outside the range.
    if (r >= 360.0f || r < 0.0f) r = 0.0f;
    // -0 compares equal to 0, so this also drops the sign of a negative zero.
    return r == 0.0f ? 0.0f : r;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // The rightmost factor acts on a vector first, which gives the z, x, y order.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, const Vector3& axis) {
    Vector3 n = axis.normalized();
    // An axis too short to normalise comes back as zero and means no turn.
    if (n.sqrMagnitude() == 0.0f) return identity;
    // Quaternions store half angles: 90 degrees about z gives z = w = sin 45, about 0.7071.
    float h = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity;
    if (d <= -1.0f + 1e-6f) {
        // Opposite: any axis at right angles works; prefer one in the screen plane's normal so
        // a 2D flip stays a turn about z.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // When a lies along x the first cross product vanishes, and up then gives an axis along z.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        axis.Normalize();
        // A half turn has w = cos 90 = 0.
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin A and 1 + d is 1 + cos A, which stand in the ratio of
    // sin(A/2) to cos(A/2), so normalising gives the half-angle form without trigonometry. Right
    // to up gives (0, 0, 1, 1), a 90 degree turn about z.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Cross(up, f).normalized();
    // Here up is zero or parallel to f and cannot fix the roll, so only the direction is matched.
    if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward, f);
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes its root from a component that is large enough to divide by; a fixed
    // choice would divide by almost zero for some rotations. The identity has trace 3, so s = 4
    // and w = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float m = std::sqrt(Dot(q, q));
    if (m < Mathf::Epsilon) return identity;
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flipping b when the dot is negative blends along the shorter arc.
    float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float u = 1.0f - t;
    return Normalize({a.x * u + b.x * s * t, a.y * u + b.y * s * t, a.z * u + b.z * s * t, a.w * u + b.w * s * t});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b0, float t) {
    Quaternion b = b0;
    float d = Dot(a, b);
    if (d < 0.0f) {
        d = -d;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // At small angles sin(theta) nears zero and the division below loses precision, while a
    // normalised linear blend is almost identical.
    if (d > 0.9995f) return LerpUnclamped(a, b, t);
    float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    float st = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / st;
    float wb = std::sin(t * theta) / st;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Abs treats q and -q as one rotation, and the cap keeps acos in its domain.
    float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // The dot is the cosine of half the angle, hence the doubling: 0.7071 gives 45, then 90
    // degrees.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Returning early also avoids dividing by zero below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshoot.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    // Rotation matrix entries needed for the z-x-y decomposition.
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near x = 90 or -90 degrees, y and z turn about the same line and cannot be told apart. The
    // other branch sets z to 0 and gives the whole turn to y.
    if (std::fabs(sx) < 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        ex = sx > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& deg, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float w1 = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // Ranges from 0 to 360, since acos gives 0 to 180 before doubling.
    deg = 2.0f * std::acos(w1) * Mathf::Rad2Deg;
    float s = std::sqrt(1.0f - w1 * w1);
    // With almost no sine part the axis is undefined, so a fixed unit axis is returned.
    axis = s < 1e-6f ? Vector3::right : Vector3(q.x / s, q.y / s, q.z / s);
}

}  // namespace engine
