/*
 * Checks the splitting of drawn outlines into convex Box2D polygons. A table of simple outlines is
 * decomposed, and the pieces are tested for vertex count, convexity, winding, position and total
 * area. Further tests feed it outlines with no area, a NaN or a crossing, and compare the polygon
 * check with shapes Box2D would weld down to nothing.
 */
#include "engine/physics/ConvexDecomposition.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Even-odd point-in-outline, to check that each piece lies inside what was drawn.
bool InsideOutline(const std::vector<b2Vec2>& outline, b2Vec2 p) {
    bool in = false;
    // j trails i by one and starts at the last point, so the closing edge is included. An empty
    // outline never enters the loop.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const b2Vec2 &a = outline[i], &b = outline[j];
        // Counts edges crossed to the right of p. Using the same strict comparison at both ends
        // counts a shared vertex once and skips horizontal edges, so the division is never by
        // zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::vector<b2Vec2> RegularPolygon(int n, float r) {
    std::vector<b2Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}

TEST(ConvexDecomposition, PiecesAreConvexBox2DPolygonsCoveringTheOutline) {
    struct Case {
        const char* name;
        std::vector<b2Vec2> outline;
        // An upper bound, not an exact count. The 12-gon needs two pieces because Box2D's default
        // limit is 8 vertices; one diagonal can split it into 7 and 7.
        int maxPieces;
    } cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"clockwise L", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2},
        {"repeats and straight runs", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},
        {"12-gon", RegularPolygon(12, 1.0f), 2},
        {"comb", {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 6},
        {"star", {{0, 3}, {0.7f, 1}, {3, 1}, {1.2f, -0.4f}, {1.9f, -2.5f}, {0, -1.2f}, {-1.9f, -2.5f},
                  {-1.2f, -0.4f}, {-3, 1}, {-0.7f, 1}}, 6},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::vector<ConvexPiece> pieces = DecomposeOutline(c.outline);
        ASSERT_FALSE(pieces.empty()) << c.name;
        EXPECT_LE(static_cast<int>(pieces.size()), c.maxPieces) << c.name;
        float area = 0.0f;
        for (const ConvexPiece& piece : pieces) {
            ASSERT_GE(piece.count, 3) << c.name;
            ASSERT_LE(piece.count, b2_maxPolygonVertices) << c.name;
            EXPECT_TRUE(IsSolidPolygon(piece.vertices, piece.count)) << c.name;
            b2Vec2 centre(0, 0);
            for (int i = 0; i < piece.count; ++i) {
                const b2Vec2& a = piece.vertices[i];
                const b2Vec2& b = piece.vertices[(i + 1) % piece.count];
                const b2Vec2& d = piece.vertices[(i + 2) % piece.count];
                // A strictly positive cross product means a left turn at every corner, so leftover
                // points on a straight run fail too. The indices wrap: with four vertices, i = 3
                // uses 3, 0 and 1.
                EXPECT_GT(b2Cross(b - a, d - b), 0.0f) << c.name << ": not convex and counter-clockwise";
                centre += piece.vertices[i];
            }
            centre *= 1.0f / static_cast<float>(piece.count);
            // The mean of a convex piece's corners lies within it, so finding it outside the
            // outline means the piece filled a notch.
            EXPECT_TRUE(InsideOutline(c.outline, centre)) << c.name;
            area += 0.5f * SignedArea2({piece.vertices, static_cast<size_t>(piece.count)});
        }
        // A gap would make the sum too small and an overlap too large. The absolute value is for
        // clockwise input such as the L, whose signed area is -3.
        EXPECT_NEAR(area, 0.5f * std::fabs(SignedArea2(c.outline)), 1e-4f) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.name;
    }
}

TEST(ConvexDecomposition, DegenerateAndCrossingOutlines) {
    EXPECT_TRUE(DecomposeOutline(std::vector<b2Vec2>{{0, 0}, {1, 1}, {2, 2}}).empty());
    EXPECT_TRUE(DecomposeOutline(std::vector<b2Vec2>{{0, 0}, {1, 0}}).empty());
    EXPECT_TRUE(DecomposeOutline(std::vector<b2Vec2>{{0, 0}, {0, 0}, {0, 0}, {0, 0}}).empty());
    EXPECT_TRUE(DecomposeOutline(std::vector<b2Vec2>{{0, 0}, {NAN, 0}, {1, 1}}).empty());

    LogCapture log;
    // The first and third edges cross at (1,1).
    std::vector<ConvexPiece> bowtie = DecomposeOutline(std::vector<b2Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_TRUE(log.Contains("crosses itself"));
    ASSERT_EQ(bowtie.size(), 1u);
    // The one piece covers the full 2 by 2 square around the four points, not just the two
    // triangles drawn.
    EXPECT_NEAR(0.5f * SignedArea2({bowtie[0].vertices, 4}), 4.0f, 1e-5f);
}

TEST(ConvexDecomposition, SolidPolygonCheckMatchesWhatBox2DAccepts) {
    const b2Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const b2Vec2 sliver[] = {{0, 0}, {1, 0}, {1, 1e-7f}};
    // Box2D merges points closer than half its linear slop, 0.0025 by default. These lie about
    // 0.001 apart, so no triangle would remain.
    const b2Vec2 welded[] = {{0, 0}, {0.001f, 0}, {0, 0.001f}};
    EXPECT_TRUE(IsSolidPolygon(square, 4));
    EXPECT_FALSE(IsSolidPolygon(sliver, 3));
    EXPECT_FALSE(IsSolidPolygon(welded, 3));
    EXPECT_FALSE(IsSolidPolygon(square, 2));
}

}  // namespace
}  // namespace engine
