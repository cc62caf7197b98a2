#pragma once
// Splits an authored outline into convex pieces Box2D can hold (at most b2_maxPolygonVertices
// corners each). Outlines come from designers and from scaled sprites, so they may be concave,
// clockwise, or carry repeated and collinear corners.
#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>

#include <span>
#include <vector>

namespace engine {

struct ConvexPiece {
    b2Vec2 vertices[b2_maxPolygonVertices];
    int count = 0;
};

// Counter-clockwise pieces covering the outline. Empty when the outline encloses no area.
// A self-crossing outline is reported and covered by its convex hull instead.
std::vector<ConvexPiece> DecomposeOutline(std::span<const b2Vec2> outline);

// Twice the signed area, positive for counter-clockwise.
float SignedArea2(std::span<const b2Vec2> points);

// Whether Box2D accepts these corners as a polygon as they are: at least three corners once
// near-coincident ones are welded, and a hull with real area. Box2D asserts on anything else.
bool IsSolidPolygon(const b2Vec2* vertices, int count);

}  // namespace engine
