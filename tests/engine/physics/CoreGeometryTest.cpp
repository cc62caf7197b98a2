/*
 * Checks overlap and point queries that measure shapes by their true outlines, leaving out the
 * thin skin Box2D adds around polygons. Pairs are placed at chosen gaps on both sides of the touch
 * tolerance, and points are probed inside, on and just off a surface.
 */
#include "engine/physics/CoreGeometry.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

b2Transform At(float x, float y) { return b2Transform(b2Vec2(x, y), b2Rot(0.0f)); }

TEST(CoreGeometry, ShapesAtMostATouchApartOverlapWithoutPolygonSkin) {
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    struct Case {
        const char* name;
        const b2Shape* a;
        const b2Shape* b;
        // Distance between the facing surfaces along x; a negative gap means they overlap.
        float gap;
        bool overlap;
    } cases[] = {
        {"circles touching", &circle, &circle, 0.0f, true},
        {"circles 0.009 apart", &circle, &circle, 0.009f, true},
        {"circles 0.02 apart", &circle, &circle, 0.02f, false},
        {"box and circle 0.009 apart", &box, &circle, 0.009f, true},
        {"box and circle 0.02 apart", &box, &circle, 0.02f, false},
        {"boxes 0.015 apart", &box, &box, 0.015f, false},
        {"boxes overlapping", &box, &box, -0.3f, true},
    };
    for (const Case& c : cases) {
        // Both shapes reach 0.5 from their centres, so centres 1 + gap apart leave exactly that
        // gap. Box2D's default skin is 0.01 per polygon, so boxes 0.015 apart would wrongly meet
        // if it counted.
        EXPECT_EQ(CoreOverlap(*c.a, 0, At(0, 0), *c.b, 0, At(1.0f + c.gap, 0)), c.overlap) << c.name;
    }
    b2CircleShape small;
    small.m_radius = 0.1f;
    // The small circle lies wholly within the box and touches no side, so a test of boundaries
    // alone would miss it.
    EXPECT_TRUE(CoreOverlap(box, 0, At(0, 0), small, 0, At(0.1f, 0.1f))) << "deep inside";
}

TEST(CoreGeometry, PointProbeTellsInsideFromOnTheSurface) {
    b2PolygonShape box;
    box.SetAsBox(1.0f, 1.0f);
    b2CircleShape circle;
    circle.m_radius = 1.0f;
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(-1, 0), b2Vec2(1, 0));

    PointProbe in = ProbePoint(box, At(0, 0), b2Vec2(0.5f, 0.2f));
    EXPECT_TRUE(in.inside);
    EXPECT_EQ(in.distance, 0.0f);

    // A point exactly on the face is not inside, yet still gets a usable outward direction.
    PointProbe surface = ProbePoint(box, At(0, 0), b2Vec2(1.0f, 0.2f));
    EXPECT_FALSE(surface.inside);
    EXPECT_NEAR(surface.outward.x, 1.0f, 1e-6f);

    PointProbe off = ProbePoint(box, At(0, 0), b2Vec2(1.005f, 0.2f));
    EXPECT_FALSE(off.inside);
    // Measured from the drawn face at x = 1, so the point counts as off the box although it is
    // within the skin.
    EXPECT_NEAR(off.distance, 0.005f, 1e-6f);
    EXPECT_NEAR(off.nearest.x, 1.0f, 1e-6f);
    EXPECT_NEAR(off.outward.x, 1.0f, 1e-6f);

    EXPECT_TRUE(ProbePoint(circle, At(3, 0), b2Vec2(3.5f, 0)).inside);
    // The point is 2 from the centre, less the radius of 1.
    EXPECT_NEAR(ProbePoint(circle, At(3, 0), b2Vec2(5, 0)).distance, 1.0f, 1e-6f);
    EXPECT_NEAR(ProbePoint(edge, At(0, 0), b2Vec2(0.5f, 0.25f)).distance, 0.25f, 1e-6f);
    // An edge encloses no area, so even a point lying on it is not inside.
    EXPECT_FALSE(ProbePoint(edge, At(0, 0), b2Vec2(0.5f, 0.0f)).inside);
}

}  // namespace
}  // namespace engine
