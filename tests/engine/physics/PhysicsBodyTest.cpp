/*
 * Exercises how rigidbodies move: steering, forces, teleports, body type changes, rotation, child
 * shapes, pooling, copying and repeatability. A test builds objects with the fixture's helpers,
 * gives a body a velocity, force or target, advances the runtime with rt.Step and reads the pose
 * back from the body or the transform. At time scale 1 a frame runs one physics step, so expected
 * values come from speed times 1/60. Exactly() is used where a pose must match bit for bit, and
 * tolerances where the solver or arithmetic may round.
 */
#include "PhysicsFixture.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Templates.h"
#include "engine/runtime/StateHash.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace physicstest {
namespace {

using BodyTest = PhysicsTest;

// Length of one physics step in seconds. Expected speeds and distances below are built from it, so
// it must match the step the runtime takes.
constexpr float kStep = 1.0f / 60.0f;

// The wall's near face is at 3 - 0.5 = 2.5, so a circle of radius 0.5 can get no further than x =
// 2.0. Sixty moves of 0.1 ask for 6 units, far past it; the bounds 1.95 and 2.01 leave a little
// room for the solver.
TEST_F(BodyTest, MovePositionIsStoppedByAStaticWallAndLeavesNoRebound) {
    GameObject& hero = Make("Hero", {0, 0}, "Hero");
    auto& rb = Body(hero);
    hero.AddComponent<CircleCollider2D>({.radius = 0.5f});
    Box("Wall", {3, 0}, {1, 10}, "Wall");
    for (int i = 0; i < 60; ++i) {
        rb.MovePosition(rb.position() + Vector2(0.1f, 0.0f));
        rt.Step();
        ASSERT_LT(Pos(hero).x, 2.01f) << "step " << i;
    }
    EXPECT_GT(Pos(hero).x, 1.95f);
    // Ten steps without a new target: speed left over from the last blocked move would show up
    // here as velocity or as drift away from the wall.
    rt.Step(10);
    EXPECT_NEAR(rb.velocity().x, 0.0f, 1e-4f);
    EXPECT_GT(Pos(hero).x, 1.95f);
}

TEST_F(BodyTest, APushMovesABodySteeredEveryFrame) {
    GameObject& steered = Make("Steered", {0, 0}, "Enemy");
    auto& rb = Body(steered);
    steered.AddComponent<CircleCollider2D>({.radius = 0.5f});
    GameObject& pusher = Make("Pusher", {-1.5f, 0}, "Obstacle");
    Body(pusher, RigidbodyType2D::Kinematic).SetVelocity({2, 0});
    pusher.AddComponent<BoxCollider2D>({.size = {1, 20}});
    for (int i = 0; i < 60; ++i) {
        // The target is taken from the current position each frame, so whatever the pusher added
        // is kept. The pusher's face starts at -1 and the circle's edge at -0.5, so at 2 units a
        // second they meet after about 15 steps. Along y, 60 * 0.05 gives the 3.0 checked below.
        rb.MovePosition(rb.position() + Vector2(0.0f, 0.05f));
        rt.Step();
    }
    EXPECT_NEAR(Pos(steered).y, 3.0f, 0.05f);
    EXPECT_GT(Pos(steered).x, 0.5f) << "the push moved it while it was steered";
}

TEST_F(BodyTest, ForceActsOverTheNextStepAndWaitsForOne) {
    GameObject& o = Make("Crate", {0, 0});
    auto& rb = o.AddComponent<Rigidbody2D>({.mass = 2.0f});
    o.AddComponent<CircleCollider2D>();
    // Speed gained in one step from a force of 6 on a mass of 2: 6 / 60 / 2 = 0.05.
    const float dv = 6.0f * kStep / 2.0f;

    rb.AddForce({6, 0});
    rt.Step();
    EXPECT_NEAR(rb.velocity().x, dv, 1e-6f);
    rt.Step();
    EXPECT_NEAR(rb.velocity().x, dv, 1e-6f) << "forces are cleared after their step";

    // At half speed a frame brings in half a step of time, so two frames make one physics step.
    // The force must outlive the first frame and act once in the second, taking the speed from
    // 0.05 to 0.10.
    Time::SetTimeScale(0.5f);
    rb.AddForce({6, 0});
    rt.Step();
    EXPECT_NEAR(rb.velocity().x, dv, 1e-6f) << "no step this frame";
    rt.Step();
    EXPECT_NEAR(rb.velocity().x, 2.0f * dv, 1e-6f) << "kept for the next step";
    Time::SetTimeScale(1.0f);

    // An impulse is divided by the mass alone, without the step length: 4 / 2 = 2.
    rb.AddForce({0, 4}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb.velocity().y, 2.0f, 1e-6f) << "an impulse acts at once";

    rb.SetBodyType(RigidbodyType2D::Kinematic);
    rb.AddForce({100, 0});
    rb.AddForce({100, 0}, ForceMode2D::Impulse);
    rt.Step();
    EXPECT_EQ(rb.velocity(), Vector2::zero) << "kinematic bodies ignore forces";
}

TEST_F(BodyTest, SwitchingToKinematicKeepsThePoseAndStops) {
    GameObject& o = Make("Boss", {1, 2}, "Boss");
    auto& rb = Body(o);
    o.AddComponent<CircleCollider2D>();
    rb.SetVelocity({3, 1});
    rb.SetAngularVelocity(45);
    rt.Step(5);
    // Taken after five steps of real motion, so it is a pose the solver produced and not the round
    // numbers of the start. The thirty steps after the switch would reveal any speed or spin left
    // behind.
    const Vector2 frozenAt = Pos(o);
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb.velocity(), Vector2::zero);
    EXPECT_EQ(rb.angularVelocity(), 0.0f);
    EXPECT_TRUE(Pos(o).Exactly(frozenAt));
    rt.Step(30);
    EXPECT_TRUE(Pos(o).Exactly(frozenAt));
}

TEST_F(BodyTest, KinematicMoveIsExactAndWritesAreTeleports) {
    GameObject& k = Make("Drone", {0, 0}, "Drone");
    auto& kb = Body(k, RigidbodyType2D::Kinematic);
    k.AddComponent<CircleCollider2D>();
    // Moving by distance over time could miss the target by a rounding error, so the exact checks
    // demand that the body and the transform land on the target itself.
    kb.MovePosition({1.2345f, -2.5f});
    kb.MoveRotation(30.0f);
    rt.Step();
    EXPECT_TRUE(kb.position().Exactly({1.2345f, -2.5f}));
    EXPECT_TRUE(Pos(k).Exactly({1.2345f, -2.5f}));
    EXPECT_NEAR(kb.rotation(), 30.0f, 1e-4f);
    EXPECT_NEAR(k.transform().eulerAngles().z, 30.0f, 1e-3f);

    GameObject& d = Make("Runner", {0, 5}, "Enemy");
    auto& db = Body(d);
    d.AddComponent<CircleCollider2D>();
    db.SetVelocity({6, 0});
    rt.Step();
    // Writing the transform is a teleport that leaves the speed alone: the next step goes on from
    // the new place, to -10 + 6 / 60 = -9.9. The body is planar, so z = 3 has to survive the
    // write-back.
    d.transform().SetPosition(Vector3(-10, 5, 3));
    EXPECT_TRUE(db.position().Exactly({-10, 5})) << "a query or step first pushes the write";
    rt.Step();
    EXPECT_NEAR(Pos(d).x, -10.0f + 6.0f * kStep, 1e-5f);
    EXPECT_EQ(d.transform().position().z, 3.0f) << "z is kept";
    EXPECT_NEAR(db.velocity().x, 6.0f, 1e-6f);
}

// A body whose shapes are all triggers is moved by the engine, not by Box2D's solver; it must go
// exactly where a body with a solid shape and nothing to touch goes, and rejoin the solver the
// moment it gains a solid shape.
TEST_F(BodyTest, ABodyWithOnlyTriggersMovesAsAFreeSolidBodyAndCollidesOnceItHasASolidShape) {
    struct Twin {
        Rigidbody2D* trigger;
        Rigidbody2D* solid;
    };
    // Builds two objects that differ only in isTrigger. They are on the HeroBullet layer, which
    // does not meet itself, so the different pairs leave one another alone too.
    auto twins = [&](const char* name, Vector2 p, const Rigidbody2D::Def& def) {
        // Both on one spot: a trigger never pushes, so the two never meet in the solver.
        GameObject& a = Make(name, p, "HeroBullet");
        auto& ta = a.AddComponent<Rigidbody2D>(def);
        a.AddComponent<CircleCollider2D>({.radius = 0.2f, .isTrigger = true});
        GameObject& b = Make(name, p, "HeroBullet");
        auto& tb = b.AddComponent<Rigidbody2D>(def);
        b.AddComponent<CircleCollider2D>({.radius = 0.2f});
        return Twin{&ta, &tb};
    };
    const Twin pushed = twins("Pushed", {1.5f, -2.25f}, {.mass = 3.0f, .linearDrag = 1.5f, .angularDrag = 0.7f});
    const Twin steered = twins("Steered", {-4, 1}, {.linearDrag = 4.0f, .freezeRotation = true});
    const Twin flying = twins("Flying", {0.25f, 7}, {.bodyType = RigidbodyType2D::Kinematic});
    // Gets 400 units a second further down, about 6.7 units in a step.
    const Twin fast = twins("Fast", {-20, -20}, {.linearDrag = 0.0f});
    // Taken out and put back, as a pool does with a shot: its new body starts where its first left off.
    const Twin reused = twins("Reused", {6, 3}, {.linearDrag = 0.5f});
    for (const Twin& t : {pushed, flying}) {
        for (Rigidbody2D* rb : {t.trigger, t.solid}) {
            rb->SetVelocity({2.5f, -1.25f});
            rb->SetAngularVelocity(70.0f);
        }
    }
    for (Rigidbody2D* rb : {fast.trigger, fast.solid}) rb->SetVelocity({400.0f, 30.0f});
    for (int i = 0; i < 45; ++i) {
        for (Rigidbody2D* rb : {pushed.trigger, pushed.solid}) {
            // The x force cycles from -1 to 2 over seven steps, so the pair keeps accelerating
            // differently and a mismatch in how force and drag are applied has a chance to show.
            rb->AddForce({0.5f * static_cast<float>(i % 7) - 1.0f, 0.75f});
            if (i == 20) rb->AddForce({0.0f, 1.5f}, ForceMode2D::Impulse);
        }
        for (Rigidbody2D* rb : {steered.trigger, steered.solid}) rb->MovePosition(rb->position() + Vector2(0.03f, -0.02f));
        if (i == 10) {
            for (Rigidbody2D* rb : {reused.trigger, reused.solid}) {
                rb->gameObject().SetActive(false);
                rb->gameObject().SetActive(true);
                // Set after the toggle because deactivation wipes the velocity. The remaining 35
                // steps then run with this speed.
                rb->SetVelocity({3.0f, 1.5f});
            }
        }
        rt.Step();
        for (const Twin& t : {pushed, steered, flying, fast, reused}) {
            // ASSERT stops at the first step that differs, since later steps would mostly repeat
            // the same drift.
            ASSERT_TRUE(t.trigger->position().Exactly(t.solid->position())) << t.solid->gameObject().name << " step " << i;
            ASSERT_TRUE(t.trigger->velocity().Exactly(t.solid->velocity())) << t.solid->gameObject().name << " step " << i;
            ASSERT_EQ(t.trigger->rotation(), t.solid->rotation()) << t.solid->gameObject().name << " step " << i;
            ASSERT_EQ(t.trigger->angularVelocity(), t.solid->angularVelocity()) << t.solid->gameObject().name;
            ASSERT_TRUE(Pos(t.trigger->gameObject()).Exactly(Pos(t.solid->gameObject())));
        }
    }
    EXPECT_GT(pushed.solid->position().x, 2.5f) << "the pair moved";
    EXPECT_GT(pushed.solid->rotation(), 10.0f) << "and turned";
    EXPECT_GT(fast.solid->position().x, 0.0f) << "Box2D's per-step travel limit holds for both";
    EXPECT_GT(reused.solid->position().x, 6.5f) << "the reused pair moved after its return";

    // A solid shape added to a trigger-only body puts it back into the solver.
    GameObject& ball = Make("Ball", {0, -30}, "Hero");
    auto& rb = Body(ball);
    ball.AddComponent<CircleCollider2D>({.radius = 0.3f, .isTrigger = true});
    Box("Wall", {3, -30}, {1, 10}, "Wall");
    rb.SetVelocity({8, 0});
    // Five steps at 8 units a second bring the trigger to about x = 0.67, well short of the wall's
    // face at 2.5. With the solid circle of radius 0.5 it must stop near 2.0; without it, the next
    // 60 steps would carry it to about 8.7.
    rt.Step(5);
    Listen(ball);
    ball.AddComponent<CircleCollider2D>({.radius = 0.5f});
    rt.Step(60);
    EXPECT_LT(Pos(ball).x, 2.01f) << "stopped by the wall";
    EXPECT_GT(Pos(ball).x, 1.9f);
    EXPECT_TRUE(std::any_of(hits().begin(), hits().end(), [](const std::string& l) { return l.find("Ball:CollisionEnter Wall") != std::string::npos; }));
}

TEST_F(BodyTest, RotationFollowsTheBodyUnlessFrozen) {
    GameObject& spinner = Make("Spinner", {0, 0});
    // 90 degrees a second for 30 steps, half a second, makes 45. Drag is set to zero so that
    // nothing slows the spin.
    spinner.AddComponent<Rigidbody2D>({.angularDrag = 0.0f}).SetAngularVelocity(90);
    spinner.AddComponent<BoxCollider2D>();
    GameObject& frozen = Make("Frozen", {5, 0});
    auto& fb = frozen.AddComponent<Rigidbody2D>({.freezeRotation = true});
    frozen.AddComponent<BoxCollider2D>();
    fb.SetAngularVelocity(90);
    rt.Step(30);
    EXPECT_NEAR(spinner.transform().eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(frozen.transform().eulerAngles().z, 0.0f, 1e-4f);
}

TEST_F(BodyTest, ChildCollidersAreFixturesOfTheBodyAbove) {
    GameObject& ship = Make("Ship", {0, 0}, "Vehicle");
    auto& rb = Body(ship);
    GameObject& wing = Make("Wing", {0, 0}, "Vehicle", &ship.transform());
    wing.transform().SetLocalPosition(Vector3(1, 0, 0));
    auto& wingCollider = wing.AddComponent<CircleCollider2D>({.radius = 0.25f});
    auto& post = Circle("Post", {0, -5}, 0.5f, false, "Obstacle");
    EXPECT_EQ(wingCollider.attachedRigidbody(), nullptr) << "not placed before the first query or step";
    rb.SetVelocity({1, 0});
    // The wing has no Rigidbody2D of its own, so the ship's body carries its shape: 60 steps at 1
    // unit a second take its centre from x = 1 to 2.
    rt.Step(60);
    EXPECT_EQ(wingCollider.attachedRigidbody(), &rb);
    EXPECT_EQ(post.attachedRigidbody(), nullptr);
    EXPECT_NEAR(wing.transform().position().x, 2.0f, 1e-4f);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 0}, 0.1f)), (Lines{"Wing"}));

    Destroy(rb);
    // The step lets the destruction take effect and the collider be placed again, without shifting
    // the shape from x = 2.
    rt.Step();
    EXPECT_EQ(wingCollider.attachedRigidbody(), nullptr) << "it gets a static body of its own";
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 0}, 0.1f)), (Lines{"Wing"}));
}

TEST_F(BodyTest, DeactivationClearsVelocityAndForces) {
    GameObject& o = Make("Bullet", {0, 0}, "HeroBullet");
    auto& rb = Body(o);
    o.AddComponent<CircleCollider2D>();
    rb.SetVelocity({4, 0});
    rb.AddForce({100, 0});
    // Off and on again with no step in between. Both the speed of 4 and the queued force of 100
    // must be gone, or the next step would move the object off the origin.
    o.SetActive(false);
    o.SetActive(true);
    rt.Step();
    EXPECT_EQ(rb.velocity(), Vector2::zero);
    EXPECT_TRUE(Pos(o).Exactly({0, 0}));
}

TEST_F(BodyTest, CopiesTakeTheFieldsButNoBox2DState) {
    Templates::Register("PhysicsTestShot", []() -> GameObject& {
        auto& root = GameObject::Create("Shot", {.layer = LayerMask::NameToLayer("HeroBullet")});
        root.AddComponent<Rigidbody2D>({.mass = 3.0f});
        root.AddComponent<CircleCollider2D>({.radius = 0.2f, .isTrigger = true});
        return root;
    });
    TemplateRef shot = Templates::Get("PhysicsTestShot");
    GameObject& a = Instantiate(shot, Vector3(1, 0, 0), Quaternion::identity);
    GameObject& b = Instantiate(shot, Vector3(5, 0, 0), Quaternion::identity);
    // The radius covers the whole scene, so a third name would mean the template's own shape had
    // entered the world.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1e6f)), (Lines{"Shot", "Shot"})) << "the prototype stays out";
    auto& ra = *a.GetComponent<Rigidbody2D>();
    ra.SetVelocity({6, 0});
    rt.Step();
    EXPECT_NEAR(Pos(a).x, 1.1f, 1e-5f);
    EXPECT_TRUE(Pos(b).Exactly({5, 0}));
    EXPECT_EQ(b.GetComponent<Rigidbody2D>()->mass(), 3.0f);

    // The original flies on from 1.1 to 1.2 in the next step while the copy stays put, which tells
    // two bodies from a shared one. With radius 0.2 the original still covers x = 1.1, so the
    // query finds both and back() picks the copy.
    GameObject& c = Instantiate(a);
    auto& rc = *c.GetComponent<Rigidbody2D>();
    EXPECT_EQ(rc.velocity(), Vector2::zero) << "a live copy starts at rest";
    rt.Step();
    EXPECT_TRUE(Pos(c).Exactly({1.1f, 0})) << "its own body, where the original was";
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.1f, 0}, 0.01f).back(), c.GetComponent<Collider2D>()) << "found, after the original";
}

// The same scene stepped in two runtimes ends bit for bit in the same place.
struct CrowdResult {
    std::vector<Vector2> positions;
    std::uint64_t digest = 0;
};

CrowdResult RunCrowd(int steps) {
    Runtime rt;
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 40; ++i) {
        auto& o = GameObject::Create(fmt::format("E{}", i), {.layer = LayerMask::NameToLayer("Enemy")});
        const float a = static_cast<float>(i) * 2.39996f;
        const float r = 0.3f * std::sqrt(static_cast<float>(i));
        o.transform().SetPosition(Vector3(r * std::cos(a), r * std::sin(a), 0));
        auto& rb = o.AddComponent<Rigidbody2D>({.linearDrag = 0.5f});
        o.AddComponent<CircleCollider2D>({.radius = 0.3f});
        rb.SetVelocity({-std::cos(a), -std::sin(a)});
        bodies.push_back(&rb);
    }
    rt.Step(steps);
    CrowdResult out;
    for (Rigidbody2D* rb : bodies) out.positions.push_back(rb->position());
    out.digest = StateHash::OfWorld();
    return out;
}

// A plain TEST, since RunCrowd brings its own Runtime and the first is gone before the second
// starts. 240 steps are four seconds, time for a tiny difference to grow.
TEST(PhysicsDeterminism, TwoRunsEndInIdenticalPositions) {
    const CrowdResult first = RunCrowd(240);
    const CrowdResult second = RunCrowd(240);
    ASSERT_EQ(first.positions.size(), second.positions.size());
    bool moved = false;
    for (size_t i = 0; i < first.positions.size(); ++i) {
        EXPECT_TRUE(first.positions[i].Exactly(second.positions[i])) << i;
        moved = moved || first.positions[i].magnitude() > 0.5f;
    }
    EXPECT_TRUE(moved) << "the crowd pushed itself apart";
    EXPECT_EQ(first.digest, second.digest);
}

}  // namespace
}  // namespace physicstest
