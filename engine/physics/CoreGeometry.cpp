/*
 * Measures distances on the core geometry, where polygons and edges lose Box2D's skin radius and
 * circles keep their full radius. For two shapes, CoreDistance hands circle pairs to CircleGap and
 * runs other pairs through b2Distance on the proxies from CoreProxy. For a point, ProbePoint works
 * in the shape's local frame, leans on ProbeSegment for edges and polygon exteriors, then maps the
 * answer back to world space. Nothing is kept between calls.
 */
#include "engine/physics/CoreGeometry.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cfloat>
#include <cmath>

namespace engine {

namespace {

// How far inside an outline a point must be to count as inside; a hit point computed in float
// lands this close to the surface on either side.
constexpr float kSurfaceBand = 1e-4f;

PointProbe ProbeSegment(const b2Vec2& a, const b2Vec2& b, const b2Vec2& p) {
    PointProbe probe;
    b2Vec2 ab = b - a;
    float len2 = ab.LengthSquared();
    // The clamp keeps the foot on the segment: a (0,0), b (4,0), p (7,4) gives 28/16, clamped to
    // 1, so nearest is b and distance 5. A zero-length segment takes t = 0 to avoid dividing by
    // zero.
    float t = len2 > 0.0f ? b2Clamp(b2Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    probe.nearest = a + t * ab;
    b2Vec2 d = p - probe.nearest;
    probe.distance = d.Length();
    if (probe.distance > 0.0f) probe.outward = (1.0f / probe.distance) * d;
    return probe;
}

}  // namespace

b2DistanceProxy CoreProxy(const b2Shape& shape, int child) {
    b2DistanceProxy proxy;
    proxy.Set(&shape, child);
    // Set copies the shape's radius. A circle's is its real size, so only the others are zeroed.
    if (shape.GetType() != b2Shape::e_circle) proxy.m_radius = 0.0f;
    return proxy;
}

float CoreDistance(const b2Shape& a, int childA, const b2Transform& xa, const b2Shape& b, int childB,
                   const b2Transform& xb) {
    if (a.GetType() == b2Shape::e_circle && b.GetType() == b2Shape::e_circle) {
        const auto& ca = static_cast<const b2CircleShape&>(a);
        const auto& cb = static_cast<const b2CircleShape&>(b);
        return CircleGap(b2Mul(xa, ca.m_p), ca.m_radius, b2Mul(xb, cb.m_p), cb.m_radius);
    }
    b2DistanceInput input;
    input.proxyA = CoreProxy(a, childA);
    input.proxyB = CoreProxy(b, childB);
    input.transformA = xa;
    input.transformB = xb;
    input.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads the cache as a warm start, so the count must be zero for a fresh one.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

PointProbe ProbePoint(const b2Shape& shape, const b2Transform& xf, const b2Vec2& p) {
    const b2Vec2 local = b2MulT(xf, p);
    PointProbe probe;
    switch (shape.GetType()) {
        case b2Shape::e_circle: {
            const auto& circle = static_cast<const b2CircleShape&>(shape);
            b2Vec2 d = local - circle.m_p;
            float len = d.Length();
            // At the exact centre there is no direction, so outward is zero and nearest is the
            // centre itself.
            b2Vec2 dir = len > 0.0f ? (1.0f / len) * d : b2Vec2(0.0f, 0.0f);
            probe.nearest = circle.m_p + circle.m_radius * dir;
            probe.outward = dir;
            probe.distance = len > circle.m_radius ? len - circle.m_radius : 0.0f;
            probe.inside = len < circle.m_radius - kSurfaceBand;
            break;
        }
        case b2Shape::e_polygon: {
            const auto& poly = static_cast<const b2PolygonShape&>(shape);
            float maxSep = -FLT_MAX;
            int maxEdge = 0;
            for (int i = 0; i < poly.m_count; ++i) {
                float sep = b2Dot(poly.m_normals[i], local - poly.m_vertices[i]);
                if (sep > maxSep) {
                    maxSep = sep;
                    maxEdge = i;
                }
            }
            // No face has the point in front of it, so the largest separation marks the closest
            // face. In a box of half-width 1, (0.7, 0.2) gives -0.3 and nearest (1, 0.2).
            if (maxSep <= 0.0f) {
                probe.inside = maxSep < -kSurfaceBand;
                probe.nearest = local - maxSep * poly.m_normals[maxEdge];
                probe.outward = poly.m_normals[maxEdge];
                probe.distance = 0.0f;
                break;
            }
            // Outside: the nearest point lies on one of the edges.
            float best = FLT_MAX;
            // Past a corner maxSep is too short: (2, 2) beside that box gives 1, but the corner is
            // 1.41 away.
            for (int i = 0; i < poly.m_count; ++i) {
                PointProbe edge = ProbeSegment(poly.m_vertices[i], poly.m_vertices[(i + 1) % poly.m_count], local);
                if (edge.distance < best) {
                    best = edge.distance;
                    probe = edge;
                }
            }
            break;
        }
        case b2Shape::e_edge: {
            const auto& edge = static_cast<const b2EdgeShape&>(shape);
            probe = ProbeSegment(edge.m_vertex1, edge.m_vertex2, local);
            break;
        }
        default:
            // Other shape types report the largest distance, and return before the world
            // transform.
            probe.distance = FLT_MAX;
            return probe;
    }
    probe.nearest = b2Mul(xf, probe.nearest);
    probe.outward = b2Mul(xf.q, probe.outward);
    return probe;
}

}  // namespace engine
