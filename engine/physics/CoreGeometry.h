#pragma once
// Distances on the shapes as authored. Box2D pads polygons and edges with a skin of
// b2_polygonRadius; every overlap the game sees is measured without it, so a box drawn touching
// a circle touches it and one drawn 0.02 away does not.
#include <box2d/b2_distance.h>
#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

namespace engine {

// Shapes at most this far apart overlap, so touching counts.
inline constexpr float kTouchDistance = 0.01f;

// Gap between two circles given by their world centres; 0 when they overlap.
inline float CircleGap(const b2Vec2& ca, float ra, const b2Vec2& cb, float rb) {
    const float gap = b2Distance(ca, cb) - ra - rb;
    return gap > 0.0f ? gap : 0.0f;
}

// The shape's child as GJK sees it, with the skin taken off polygons and edges.
b2DistanceProxy CoreProxy(const b2Shape& shape, int child);

// Gap between the two shapes' core geometry; 0 when they overlap.
float CoreDistance(const b2Shape& a, int childA, const b2Transform& xa, const b2Shape& b, int childB,
                   const b2Transform& xb);

inline bool CoreOverlap(const b2Shape& a, int childA, const b2Transform& xa, const b2Shape& b, int childB,
                        const b2Transform& xb) {
    return CoreDistance(a, childA, xa, b, childB, xb) <= kTouchDistance;
}

struct PointProbe {
    float distance = 0.0f;      // 0 inside
    b2Vec2 nearest{0.0f, 0.0f};  // on the outline
    b2Vec2 outward{0.0f, 0.0f};  // unit normal of the outline at `nearest`, or zero when unknown
    bool inside = false;        // strictly inside, clear of the outline
};

// Where a point lies relative to one child of a shape. A point within a hair of the outline
// counts as on it, not inside, so a ray started on a surface it just hit can leave it.
PointProbe ProbePoint(const b2Shape& shape, const b2Transform& xf, const b2Vec2& p);

}  // namespace engine
