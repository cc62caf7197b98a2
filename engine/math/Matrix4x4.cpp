/*
 * Builds, multiplies and inverts affine matrices that act on column vectors, with translation in
 * the fourth column. Results start from the default identity, so TRS and InverseAffine leave the
 * bottom row at 0, 0, 0, 1.
 */
#include "engine/math/Matrix4x4.h"

namespace engine {

// Scales first, then rotates, then translates. The rotation terms assume q has unit length, as
// nothing here normalises it.
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r.at(0, 0) = (1.0f - (yy + zz)) * s.x;
    r.at(1, 0) = (xy + wz) * s.x;
    r.at(2, 0) = (xz - wy) * s.x;
    r.at(0, 1) = (xy - wz) * s.y;
    r.at(1, 1) = (1.0f - (xx + zz)) * s.y;
    r.at(2, 1) = (yz + wx) * s.y;
    r.at(0, 2) = (xz + wy) * s.z;
    r.at(1, 2) = (yz - wx) * s.z;
    r.at(2, 2) = (1.0f - (xx + yy)) * s.z;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

// The product applies o first and this matrix second, so a parent's matrix goes on the left.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r.at(row, c) = at(row, 0) * o.at(0, c) + at(row, 1) * o.at(1, c) + at(row, 2) * o.at(2, c) +
                           at(row, 3) * o.at(3, c);
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    float a = at(0, 0), b = at(0, 1), c = at(0, 2);
    float d = at(1, 0), e = at(1, 1), f = at(1, 2);
    float g = at(2, 0), h = at(2, 1), i = at(2, 2);
    // Cofactors of the top row, shared by the determinant and the first column of the inverse.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    if (det == 0.0f) return identity;
    float inv = 1.0f / det;
    Matrix4x4 r;
    r.at(0, 0) = A * inv;
    r.at(1, 0) = B * inv;
    r.at(2, 0) = C * inv;
    r.at(0, 1) = -(b * i - c * h) * inv;
    r.at(1, 1) = (a * i - c * g) * inv;
    r.at(2, 1) = -(a * h - b * g) * inv;
    r.at(0, 2) = (b * f - c * e) * inv;
    r.at(1, 2) = -(a * f - c * d) * inv;
    r.at(2, 2) = (a * e - b * d) * inv;
    Vector3 t = GetPosition();
    // Needs the finished 3x3 inverse, which carries the negated translation back: scale 2 at x = 6
    // inverts to scale 0.5 at x = -3.
    r.at(0, 3) = -(r.at(0, 0) * t.x + r.at(0, 1) * t.y + r.at(0, 2) * t.z);
    r.at(1, 3) = -(r.at(1, 0) * t.x + r.at(1, 1) * t.y + r.at(1, 2) * t.z);
    r.at(2, 3) = -(r.at(2, 0) * t.x + r.at(2, 1) * t.y + r.at(2, 2) * t.z);
    return r;
}

}  // namespace engine
