/*
 * Pins down what overlap queries, line casts and raycasts return: which colliders, in what order,
 * at what distance and with what normal. Most tests place shapes through the fixture, query at
 * once and compare names or numbers. Several then write a transform, a size or a parent and query
 * again without a step, since a query has to see the change immediately. Tolerances matter here,
 * because shapes a hair apart still count as touching while a ray leaving a surface must not hit
 * it again.
 */
#include "PhysicsFixture.h"

#include "engine/log/Log.h"

namespace physicstest {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, ShapesAtMostATouchApartOverlap) {
    struct Case {
        const char* name;
        bool box;
        float gap;
        bool found;
    } cases[] = {
        {"circles touching", false, 0.0f, true},  {"circles 0.009 apart", false, 0.009f, true},
        {"circles 0.02 apart", false, 0.02f, false}, {"box 0.009 apart", true, 0.009f, true},
        {"box 0.015 apart, inside Box2D's skin", true, 0.015f, false},
    };
    // Two half extents of 0.5 meet at a centre distance of 1, so a centre at 1 + gap leaves
    // exactly that gap. The cases put the limit of a touch between 0.009 and 0.015.
    for (const Case& c : cases) {
        GameObject& o = c.box ? Box(c.name, {1.0f + c.gap, 0.0f}, {1, 1}).gameObject()
                              : Circle(c.name, {1.0f + c.gap, 0.0f}, 0.5f).gameObject();
        EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.5f).size(), c.found ? 1u : 0u) << c.name;
        // Switched off so that the next case finds its own shape alone.
        o.SetActive(false);
    }
}

TEST_F(QueryTest, ResultsComeInCreationOrderOneEntryPerCollider) {
    // The names are out of alphabetical order, so a result sorted by name would fail.
    Circle("C", {0.4f, 0}, 0.1f);
    Circle("A", {-0.4f, 0}, 0.1f);
    GameObject& b = Circle("B", {0, 0.4f}, 0.1f).gameObject();
    // A second collider on the same object, which is why "B" is expected twice in a row.
    b.AddComponent<BoxCollider2D>({.size = {0.2f, 0.2f}});
    Circle("Far", {50, 50}, 0.1f);
    Circle("FarEnemy", {-80, 20}, 0.1f, false, "Enemy");

    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f)), (Lines{"C", "A", "B", "B"}));
    // A huge radius and an infinite one must still honour the mask and the creation order;
    // "FarEnemy" is on another layer and stays out.
    for (float unbounded : {1e6f, std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, unbounded, LayerMask::GetMask("Default"))),
                  (Lines{"C", "A", "B", "B", "Far"}));
    }
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1e6f)), (Lines{"C", "A", "B", "B", "Far", "FarEnemy"}));
}

TEST_F(QueryTest, FilterTriggersAndMaskAndSeesTransformWritesAtOnce) {
    CircleCollider2D& trigger = Circle("T", {0, 0}, 0.5f, true, "Item");
    ContactFilter2D defaults;
    ContactFilter2D solidOnly{.useTriggers = false};
    ContactFilter2D enemies{.layerMask = LayerMask::GetMask("Enemy", "Boss")};
    // With useLayerMask off, the mask of 0 is ignored instead of matching nothing.
    ContactFilter2D anyLayer{.layerMask = 0, .useLayerMask = false};
    std::vector<Collider2D*> out;
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, defaults, out), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, solidOnly, out), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, enemies, out), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, anyLayer, out), 1);

    // After this step the collider has been through a simulation frame. The moves below must show
    // in queries with no further step.
    rt.Step();
    trigger.transform().SetPosition(Vector3(10, 0, 0));
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, defaults, out), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 0.1f, defaults, out), 1);

    trigger.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 0.1f, defaults, out), 0);
    trigger.SetEnabled(true);
    // Back in the world, it is watched again: a write still moves it.
    trigger.transform().SetPosition(Vector3(20, 0, 0));
    EXPECT_EQ(Physics2D::OverlapCircle({20, 0}, 0.1f, defaults, out), 1);
    // The object drops out of queries as soon as it is destroyed, in the same frame.
    Destroy(trigger.gameObject());
    EXPECT_EQ(Physics2D::OverlapCircle({20, 0}, 0.1f, defaults, out), 0);
}

TEST_F(QueryTest, ColliderOverlapLeavesOutItselfAndItsOwnBody) {
    GameObject& hero = Make("Hero", {0, 0}, "Hero");
    Body(hero);
    auto& self = hero.AddComponent<CircleCollider2D>({.radius = 0.5f});
    // The child has no body of its own, so its circle belongs to the hero's body. At 0.3 apart the
    // two circles clearly overlap, yet the shield must not be reported.
    Make("Shield", {0.3f, 0}, "Hero", &hero.transform()).AddComponent<CircleCollider2D>({.radius = 0.5f});
    Circle("Enemy", {0.9f, 0}, 0.5f, false, "Enemy");
    Circle("Pickup", {-0.9f, 0}, 0.5f, true, "Item");
    std::vector<Collider2D*> out;
    EXPECT_EQ(self.Overlap(ContactFilter2D{}, out), 2);
    EXPECT_EQ(Names(out), (Lines{"Enemy", "Pickup"}));
    // The pickup is a trigger, so the enemy alone remains.
    EXPECT_EQ(self.Overlap(ContactFilter2D{.useTriggers = false}, out), 1);
}

TEST_F(QueryTest, LinecastFromInsideAndTheTouchRule) {
    Box("Wall", {0, 0}, {2, 2});
    Box("FarWall", {6, 0}, {2, 2});
    struct Case {
        const char* name;
        Vector2 a, b;
        const char* hit;  // null: nothing
        float distance;
        Vector2 normal;
    } cases[] = {
        {"from inside", {0.5f, 0}, {3, 0}, "Wall", 0.0f, {-1, 0}},
        {"0.005 off, toward it", {1.005f, 0.5f}, {0.5f, 0.5f}, "Wall", 0.0f, {1, 0}},
        {"0.005 off, away at a shallow angle", {1.005f, 0.5f}, {3.0f, 0.6f}, nullptr, 0.0f, {}},
        {"from outside, through two walls", {-3, 0}, {9, 0}, "Wall", 2.0f, {-1, 0}},
        {"between the walls", {2, 0}, {9, 0}, "FarWall", 3.0f, {-1, 0}},
        {"zero length inside", {0.2f, 0.2f}, {0.2f, 0.2f}, "Wall", 0.0f, {0, 0}},
        {"zero length outside", {3, 3}, {3, 3}, nullptr, 0.0f, {}},
    };
    // The walls span x from -1 to 1 and from 5 to 7. From (-3, 0) the near face is 2 away, and
    // from (2, 0) the far wall is 3 away. A start at x = 1.005 is within a touch, so it counts as
    // a hit when the line heads in and as a miss when it heads away. A start inside reports
    // distance 0 and a normal against the line, or a zero normal if the line has no length.
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::Linecast(c.a, c.b);
        ASSERT_EQ(static_cast<bool>(hit), c.hit != nullptr) << c.name;
        if (!hit) continue;
        EXPECT_EQ(hit.collider->gameObject().name, c.hit) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f) << c.name;
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f) << c.name;
        // A hit at the start returns the start point itself, so these comparisons are exact.
        if (c.distance == 0.0f) {
            EXPECT_EQ(hit.point, c.a) << c.name;
            EXPECT_EQ(hit.fraction, 0.0f) << c.name;
        }
    }
}

TEST_F(QueryTest, ACastOverSeveralLayersHitsTheNearestWhateverItsLayer) {
    // Enemy has a lower layer index than Wall; the nearer of the two is hit either way.
    struct Case {
        float enemyX, wallX;
        const char* expected;
    };
    // In the last case both circles sit at x = 4, and E wins because it is created first.
    for (const Case& c : {Case{2.0f, 6.0f, "E"}, Case{6.0f, 2.0f, "W"}, Case{4.0f, 4.0f, "E"}}) {
        SCOPED_TRACE(c.expected);
        CircleCollider2D& e = Circle("E", {c.enemyX, 0}, 0.5f, false, "Enemy");
        CircleCollider2D& w = Circle("W", {c.wallX, 0}, 0.5f, false, "Wall");
        const RaycastHit2D hit = Physics2D::Linecast({0, 0}, {10, 0}, LayerMask::GetMask("Enemy", "Wall"));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name, c.expected) << "a tie goes to the older collider";
        EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}, LayerMask::GetMask("Hero")));
        // Both go before the next case, whose circles reuse the names and would otherwise compete
        // with these.
        Destroy(e.gameObject());
        Destroy(w.gameObject());
        rt.Step();
    }
}

TEST_F(QueryTest, RayLeavingTheSurfaceItHitDoesNotHitItAgain) {
    Make("Floor", {0, 0}).AddComponent<EdgeCollider2D>({.points = {{-5, 0}, {5, 0}}});
    Circle("Ball", {-3, 3}, 1.0f);
    // Both directions have length 1. The straight ray lands at (1, 0); the slanted one travels
    // 1.25 and lands at (1.75, 0). Neither bounce passes near the ball, so a hit could come only
    // from the floor.
    for (Vector2 dir : {Vector2(0, -1), Vector2(0.6f, -0.8f)}) {
        RaycastHit2D down = Physics2D::Raycast({1, 1}, dir);
        ASSERT_TRUE(down);
        EXPECT_EQ(down.collider->gameObject().name, "Floor");
        RaycastHit2D bounce = Physics2D::Raycast(down.point, Vector2::Reflect(dir, down.normal));
        EXPECT_FALSE(bounce) << bounce.collider->gameObject().name;
    }
    RaycastHit2D ball = Physics2D::Raycast({1, 3}, {-1, 0});
    ASSERT_TRUE(ball);
    // The centre is at x = -3 and the radius is 1, so the ray from the right meets the surface at
    // -2.
    EXPECT_NEAR(ball.point.x, -2.0f, 1e-5f);
    EXPECT_FALSE(Physics2D::Raycast(ball.point, {1, 0.2f})) << "leaving the ball from its surface";
    // The same start point as the miss above; the direction alone decides.
    RaycastHit2D back = Physics2D::Raycast(ball.point, {-1, 0});
    ASSERT_TRUE(back) << "heading into the ball from its surface";
    EXPECT_EQ(back.distance, 0.0f);
}

TEST_F(QueryTest, InfiniteRaysStopAtTheCastLimit) {
    // With no distance given, a ray ends at 1e5. This box's near face is at 49995, within reach,
    // while the other box starts at 199995.
    Box("Near", {5e4f, 0}, {10, 10});
    Box("Beyond", {0, 2e5f}, {10, 10});
    RaycastHit2D right = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(right);
    EXPECT_NEAR(right.distance, 5e4f - 5.0f, 1.0f);
    // The fraction is measured against the cast limit, here about 0.49995.
    EXPECT_NEAR(right.fraction, (5e4f - 5.0f) / 1e5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f));
}

TEST_F(QueryTest, ConcaveOutlinesAndScaledShapesCollideAsDrawn) {
    // An L: the notch at the top right is outside it.
    GameObject& l = Make("L", {0, 0}, "Obstacle");
    auto& poly = l.AddComponent<PolygonCollider2D>({.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}});
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0.5f}, 0.1f).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.5f, 1.5f}, 0.1f).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({1.5f, 1.5f}, 0.1f).empty());
    // A negative scale reverses the winding of the outline. The shape must still be solid, with
    // its notch now at the top left.
    l.transform().SetLocalScale(Vector3(-1, 1, 1));
    EXPECT_EQ(Physics2D::OverlapCircleAll({-1.5f, 0.5f}, 0.1f).size(), 1u) << "mirrored";
    EXPECT_TRUE(Physics2D::OverlapCircleAll({-1.5f, 1.5f}, 0.1f).empty());
    Bounds lb = poly.bounds();
    EXPECT_NEAR(lb.min().x, -2.0f, 1e-5f);
    EXPECT_NEAR(lb.max().y, 2.0f, 1e-5f);

    CircleCollider2D& ring = Circle("Ring", {10, 0}, 0.5f);
    // The radius becomes 0.5 x 3 = 1.5, so the edge is at x = 11.5 and 11.45 lies inside it.
    ring.transform().SetLocalScale(Vector3(2, -3, 1));
    EXPECT_NEAR(ring.bounds().extents.x, 1.5f, 1e-5f) << "radius x max(|sx|, |sy|)";
    EXPECT_EQ(Physics2D::OverlapCircleAll({11.45f, 0}, 0.01f).size(), 1u);
    // The scale still applies: 0.1 x 3 = 0.3, which ends at x = 10.3.
    ring.SetRadius(0.1f);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({11.45f, 0}, 0.01f).empty());

    BoxCollider2D& plank = Box("Plank", {20, 0}, {4, 1});
    // A quarter turn swaps the half extents, leaving 2 upwards and 0.5 sideways.
    plank.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(plank.bounds().extents.y, 2.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapCircleAll({20, 1.9f}, 0.05f).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({21.9f, 0}, 0.05f).empty());

    EdgeCollider2D& rail = Make("Rail", {30, 0}).AddComponent<EdgeCollider2D>();
    rail.SetPoints({{0, 0}, {2, 0}, {2, 2}});
    rail.SetOffset({1, 0});
    // The offset moves the upright part of the rail to x = 33, from y = 0 to 2.
    EXPECT_EQ(Physics2D::OverlapCircleAll({33, 1}, 0.01f).size(), 1u);
    // The bend encloses no area: this point is 1 above the flat part and 1.5 left of the upright
    // one.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({31.5f, 1}, 0.1f).empty());

    // On a body of its own object, moved, then turned, then scaled.
    GameObject& raft = Make("Raft", {40, 0});
    Body(raft, RigidbodyType2D::Kinematic);
    raft.AddComponent<BoxCollider2D>({.size = {4, 1}});
    rt.Step();
    raft.transform().SetPosition(Vector3(41, 0, 0));
    // The right end is now at 41 + 2 = 43.
    EXPECT_EQ(Physics2D::OverlapCircleAll({42.9f, 0}, 0.05f).size(), 1u);
    raft.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(Physics2D::OverlapCircleAll({41, 1.9f}, 0.05f).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({42.9f, 0}, 0.05f).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({41.9f, 0}, 0.05f).empty());
    // After the turn the box's local y axis lies along world x. Doubling it widens the half width
    // from 0.5 to 1, so 41.9 is now inside.
    raft.transform().SetLocalScale(Vector3(1, 2, 1));
    EXPECT_EQ(Physics2D::OverlapCircleAll({41.9f, 0}, 0.05f).size(), 1u) << "the scale rebuilt it";
}

// A shape with no body of its own (a pet's bite on a child of the pet) moved between queries for
// other layers: each query of its layer, and the step, see it where its transform is now, turned
// as it is turned, and it joins a body it is moved under.
TEST_F(QueryTest, AColliderWithNoBodyIsWhereItsTransformIsForEveryQueryAndStep) {
    GameObject& pet = Make("Pet", {0, 0}, "Drone");
    GameObject& biteObject = Make("Bite", {0, 0}, "HeroBullet", &pet.transform());
    auto& bite = biteObject.AddComponent<BoxCollider2D>({.size = {2.0f, 0.2f}, .isTrigger = true});
    Listen(biteObject);
    GameObject& foe = Make("Foe", {5, 0}, "Enemy");
    auto& foeBody = Body(foe);
    foe.AddComponent<CircleCollider2D>({.radius = 0.3f});
    const ContactFilter2D foes{.layerMask = LayerMask::GetMask("Enemy")};
    const ContactFilter2D bites{.layerMask = LayerMask::GetMask("HeroBullet")};
    std::vector<Collider2D*> out;
    rt.Step();

    // Each move is followed by a query that does not read the bite's layer.
    for (const Vector2 p : {Vector2(5, 3), Vector2(-4, 2), Vector2(5, 3)}) {
        // The foe's layer is the only one read after each move, so the bite's position must not
        // depend on its own layer being queried in between.
        pet.transform().SetPosition(Vector3(p.x, p.y, 0));
        EXPECT_EQ(Physics2D::OverlapCircle(p, 0.05f, foes, out), 0);
    }
    EXPECT_EQ(Physics2D::OverlapCircle({5, 3}, 0.05f, bites, out), 1);
    // A shape left behind at the middle position would be found here.
    EXPECT_EQ(Physics2D::OverlapCircle({-4, 2}, 0.05f, bites, out), 0);
    // The bite is 2 wide and centred on x = 5, so a vertical line at 5.9 crosses it just inside
    // its right end.
    EXPECT_EQ(Physics2D::Linecast({5.9f, 2}, {5.9f, 4}, LayerMask::GetMask("HeroBullet")).collider, &bite);

    // Moved onto the foe with only a query for foes after it: the step pairs them where it is.
    pet.transform().SetPosition(Vector3(5, 0.3f, 0));
    // Probes a spot above the foe, so nothing is found.
    EXPECT_EQ(Physics2D::OverlapCircle({5, 1}, 0.05f, foes, out), 0);
    rt.Step();
    // Frame 2 because queries do not advance the frame count. Enter and the first stay come in the
    // same step.
    EXPECT_EQ(hits(), (Lines{"2 Bite:TriggerEnter Foe", "2 Bite:TriggerStay Foe"}));

    // Turned a quarter: the long side stands up.
    pet.transform().SetPosition(Vector3(0, 0, 0));
    pet.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.05f, foes, out), 0);
    // The long half extent of 1 now points up, while sideways the shape reaches only 0.1.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0.9f}, 0.05f, bites, out), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({0.9f, 0}, 0.05f, bites, out), 0);

    // Moved under a body, it becomes a shape of that body and goes where the body goes.
    EXPECT_EQ(bite.attachedRigidbody(), nullptr);
    // The local pose is kept, so the bite loses the quarter turn it had from the pet. With the
    // body at (8, 8) its long side reaches x = 9 again, and 8.9 is inside.
    biteObject.transform().SetParent(&foe.transform(), false);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.05f, foes, out), 0);
    EXPECT_EQ(bite.attachedRigidbody(), &foeBody);
    foeBody.SetPosition({8, 8});
    EXPECT_EQ(Physics2D::OverlapCircle({8.9f, 8}, 0.05f, bites, out), 1);
}

TEST_F(QueryTest, BadQueryInputIsReportedNotFollowed) {
    Circle("C", {0, 0}, 0.5f);
    LogCapture log;
    EXPECT_TRUE(Physics2D::OverlapCircleAll({NAN, 0}, 1.0f).empty());
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {INFINITY, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, NAN));
    // One warning for each of the three bad calls. Counted before the unknown layer name below
    // adds to the log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    // An unknown name adds no bit and the known ones still count.
    EXPECT_EQ(LayerMask::GetMask("Hero", "NoSuchLayer"), 1u << LayerMask::NameToLayer("Hero"));
    EXPECT_TRUE(log.Contains("NoSuchLayer"));
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("Wall")), "Wall");
}

}  // namespace
}  // namespace physicstest
