#include "engine/physics/ConvexDecomposition.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Cross3(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) { return b2Cross(b - a, c - b); }

// Monotone chain over `pts` (sorted in place) into `hull`, which has room for 2 * n points;
// returns the hull's size. Fewer than three points are their own hull.
size_t HullInto(b2Vec2* pts, size_t n, b2Vec2* hull) {
    std::sort(pts, pts + n, [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (n < 3) {
        std::copy(pts, pts + n, hull);
        return n;
    }
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
        while (k >= 2 && Cross3(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    for (size_t i = n - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross3(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0.0f) --k;
        hull[k++] = pts[i - 1];
    }
    return k - 1;
}

std::vector<b2Vec2> ConvexHull(std::vector<b2Vec2> pts) {
    std::vector<b2Vec2> hull(std::max<size_t>(2 * pts.size(), 1));
    hull.resize(HullInto(pts.data(), pts.size(), hull.data()));
    return hull;
}

bool SegmentsCross(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c, const b2Vec2& d) {
    float o1 = b2Cross(b - a, c - a), o2 = b2Cross(b - a, d - a);
    float o3 = b2Cross(d - c, a - c), o4 = b2Cross(d - c, b - c);
    return ((o1 > 0.0f && o2 < 0.0f) || (o1 < 0.0f && o2 > 0.0f)) &&
           ((o3 > 0.0f && o4 < 0.0f) || (o3 < 0.0f && o4 > 0.0f));
}

bool CrossesItself(const std::vector<b2Vec2>& pts) {
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
        }
    }
    return false;
}

// Corners with repeats, spikes and straight runs removed, counter-clockwise. `scale` is the
// outline's extent, so the tolerances follow the size the designer works at. A self-crossing
// outline comes back as its hull, reported.
std::vector<b2Vec2> CleanOutline(std::span<const b2Vec2> outline, float& scale, bool& crossing) {
    std::vector<b2Vec2> pts;
    pts.reserve(outline.size());
    for (const b2Vec2& p : outline) {
        if (std::isfinite(p.x) && std::isfinite(p.y)) pts.push_back(p);
    }
    if (pts.size() != outline.size()) LogWarning("polygon outline: corners that are not numbers were dropped");
    if (pts.size() < 3) return {};

    b2Vec2 lo = pts[0], hi = pts[0];
    for (const b2Vec2& p : pts) {
        lo = b2Min(lo, p);
        hi = b2Max(hi, p);
    }
    scale = std::max(hi.x - lo.x, hi.y - lo.y);
    if (!(scale > 0.0f)) return {};
    const float lengthTol = scale * 1e-6f;
    const float crossTol = scale * scale * 1e-7f;

    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3;) {
            const b2Vec2& prev = pts[(i + pts.size() - 1) % pts.size()];
            const b2Vec2& cur = pts[i];
            const b2Vec2& next = pts[(i + 1) % pts.size()];
            bool repeat = b2Distance(prev, cur) <= lengthTol;
            bool straight = std::fabs(Cross3(prev, cur, next)) <= crossTol;
            if (repeat || straight) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    if (pts.size() < 3) return {};
    crossing = CrossesItself(pts);
    if (crossing) {
        LogWarning("polygon outline of {} corners crosses itself; its convex hull is used", outline.size());
        pts = ConvexHull(std::move(pts));
        if (pts.size() < 3) return {};
    }
    float area2 = SignedArea2(pts);
    if (std::fabs(area2) <= scale * scale * 1e-6f) return {};
    if (area2 < 0.0f) std::reverse(pts.begin(), pts.end());
    return pts;
}

bool PointInTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    // Boundary counts as inside: a reflex corner lying on a candidate ear's edge must block it.
    return b2Cross(b - a, p - a) >= 0.0f && b2Cross(c - b, p - b) >= 0.0f && b2Cross(a - c, p - c) >= 0.0f;
}

bool SamePoint(const b2Vec2& a, const b2Vec2& b) { return a.x == b.x && a.y == b.y; }

// Ear clipping over indices into `pts`; false when no ear can be found (a self-crossing outline).
bool Triangulate(const std::vector<b2Vec2>& pts, float crossTol, std::vector<std::vector<int>>& triangles) {
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) ring[i] = static_cast<int>(i);

    while (ring.size() > 3) {
        bool clipped = false;
        const size_t n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
            const b2Vec2 &a = pts[ia], &b = pts[ib], &c = pts[ic];
            float turn = Cross3(a, b, c);
            if (std::fabs(turn) <= crossTol) {
                // A straight corner left behind by earlier clips encloses nothing.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (turn < 0.0f) continue;
            bool blocked = false;
            for (int k : ring) {
                if (k == ia || k == ib || k == ic) continue;
                const b2Vec2& p = pts[k];
                if (SamePoint(p, a) || SamePoint(p, b) || SamePoint(p, c)) continue;
                if (PointInTriangle(p, a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return false;
    }
    if (std::fabs(Cross3(pts[ring[0]], pts[ring[1]], pts[ring[2]])) > crossTol) triangles.push_back(ring);
    return true;
}

// Corners of a piece that actually turn; the straight ones are kept in the index lists so that
// neighbours still find their shared edges.
int TurningCorners(const std::vector<b2Vec2>& pts, const std::vector<int>& poly, float crossTol, b2Vec2* out) {
    int count = 0;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2& a = pts[poly[(i + n - 1) % n]];
        const b2Vec2& b = pts[poly[i]];
        const b2Vec2& c = pts[poly[(i + 1) % n]];
        if (std::fabs(Cross3(a, b, c)) > crossTol) {
            if (out && count < b2_maxPolygonVertices) out[count] = b;
            ++count;
        }
    }
    return count;
}

bool IsConvex(const std::vector<b2Vec2>& pts, const std::vector<int>& poly, float crossTol) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        if (Cross3(pts[poly[(i + n - 1) % n]], pts[poly[i]], pts[poly[(i + 1) % n]]) < -crossTol) return false;
    }
    return true;
}

// Hertel-Mehlhorn: join neighbouring pieces across their shared edge while the union stays
// convex and small enough for Box2D. Fewer pieces mean fewer fixtures and contacts.
void MergePieces(const std::vector<b2Vec2>& pts, float crossTol, std::vector<std::vector<int>>& polys) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t p = 0; p < polys.size() && !merged; ++p) {
            for (size_t q = p + 1; q < polys.size() && !merged; ++q) {
                const auto& P = polys[p];
                const auto& Q = polys[q];
                for (size_t i = 0; i < P.size() && !merged; ++i) {
                    int u = P[i], v = P[(i + 1) % P.size()];
                    auto it = std::find(Q.begin(), Q.end(), v);
                    if (it == Q.end()) continue;
                    size_t j = static_cast<size_t>(it - Q.begin());
                    if (Q[(j + 1) % Q.size()] != u) continue;
                    // P walked from v round to u, then Q's corners strictly between u and v.
                    std::vector<int> joined;
                    for (size_t k = 0; k < P.size(); ++k) joined.push_back(P[(i + 1 + k) % P.size()]);
                    for (size_t k = 2; k < Q.size(); ++k) joined.push_back(Q[(j + k) % Q.size()]);
                    if (!IsConvex(pts, joined, crossTol)) continue;
                    if (TurningCorners(pts, joined, crossTol, nullptr) > b2_maxPolygonVertices) continue;
                    polys[p] = std::move(joined);
                    polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(q));
                    merged = true;
                }
            }
        }
    }
}

// A convex ring with more corners than Box2D holds, cut into fans around its first corner.
void SplitConvex(const std::vector<b2Vec2>& ring, std::vector<ConvexPiece>& out) {
    const int n = static_cast<int>(ring.size());
    if (n < 3) return;
    for (int start = 1; start < n - 1; start += b2_maxPolygonVertices - 2) {
        ConvexPiece piece;
        piece.vertices[piece.count++] = ring[0];
        for (int k = start; k < n && piece.count < b2_maxPolygonVertices; ++k) piece.vertices[piece.count++] = ring[k];
        if (piece.count >= 3) out.push_back(piece);
    }
}

}  // namespace

float SignedArea2(std::span<const b2Vec2> points) {
    float sum = 0.0f;
    const size_t n = points.size();
    if (n < 3) return 0.0f;
    const b2Vec2 origin = points[0];
    for (size_t i = 1; i + 1 < n; ++i) sum += b2Cross(points[i] - origin, points[i + 1] - origin);
    return sum;
}

std::vector<ConvexPiece> DecomposeOutline(std::span<const b2Vec2> outline) {
    float scale = 0.0f;
    bool crossing = false;
    std::vector<b2Vec2> pts = CleanOutline(outline, scale, crossing);
    std::vector<ConvexPiece> out;
    if (pts.size() < 3) return out;
    const float crossTol = scale * scale * 1e-7f;

    std::vector<std::vector<int>> polys;
    if (crossing || !Triangulate(pts, crossTol, polys)) {
        if (!crossing) LogWarning("polygon outline of {} corners could not be cut into pieces; its convex hull is used",
                                  outline.size());
        SplitConvex(ConvexHull(pts), out);
        return out;
    }
    MergePieces(pts, crossTol, polys);
    for (const auto& poly : polys) {
        ConvexPiece piece;
        piece.count = TurningCorners(pts, poly, crossTol, piece.vertices);
        if (piece.count >= 3) out.push_back(piece);
    }
    return out;
}

bool IsSolidPolygon(const b2Vec2* vertices, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    // On the stack: fixtures are rebuilt whenever a shape is scaled, which animated sprites do
    // every frame.
    b2Vec2 unique[b2_maxPolygonVertices];
    size_t n = 0;
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < count; ++i) {
        const b2Vec2& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        bool seen = false;
        for (size_t j = 0; j < n; ++j) {
            if (b2DistanceSquared(unique[j], v) < weld * weld) {
                seen = true;
                break;
            }
        }
        if (!seen) unique[n++] = v;
    }
    if (n < 3) return false;
    b2Vec2 hull[2 * b2_maxPolygonVertices];
    const size_t corners = HullInto(unique, n, hull);
    if (corners < 3) return false;
    // Box2D asserts on an area at or below its epsilon; keep well clear of it.
    return 0.5f * SignedArea2(std::span<const b2Vec2>(hull, corners)) > 1e-6f;
}

}  // namespace engine
