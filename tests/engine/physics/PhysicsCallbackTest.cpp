/*
 * Checks which contact callbacks go out, to whom, in what order and on which step. Listen attaches
 * a Probe that writes lines of the form "frame receiver:event other" to the log behind hits(), and
 * the tests compare that log with the lines they expect. Clearing the log between phases limits a
 * check to its own part. Creation order matters: ids follow it, and the lower id is reported
 * first. Tests that loop over cases destroy their objects and step once, so the next case starts
 * without leftovers.
 */
#include "PhysicsFixture.h"

#include "engine/assets/Instantiate.h"
#include "engine/scene/SceneRegistry.h"

#include <algorithm>
#include <cmath>

namespace physicstest {
namespace {

using CallbackTest = PhysicsTest;

TEST_F(CallbackTest, TriggerEntersAndStaysOnTheSameStepThenStaysThenExits) {
    CircleCollider2D& zone = Circle("Zone", {0, 0}, 1.0f, true, "Item");
    GameObject& mover = Make("Mover", {5, 0}, "Hero");
    Body(mover);
    mover.AddComponent<CircleCollider2D>({.radius = 0.25f});
    Listen(zone.gameObject());
    Listen(mover);

    // The mover travels by teleport, so the steps are known: 0.5 from the centre is within the
    // reach of 1 + 0.25 on steps 1 to 3, and 5 is outside it from step 4. Step 5 adds no line,
    // since the Exit is sent once.
    mover.transform().SetPosition(Vector3(0.5f, 0, 0));
    rt.Step(3);
    mover.transform().SetPosition(Vector3(5, 0, 0));
    rt.Step(2);
    EXPECT_EQ(hits(), (Lines{"1 Zone:TriggerEnter Mover", "1 Mover:TriggerEnter Zone", "1 Zone:TriggerStay Mover",
                             "1 Mover:TriggerStay Zone", "2 Zone:TriggerStay Mover", "2 Mover:TriggerStay Zone",
                             "3 Zone:TriggerStay Mover", "3 Mover:TriggerStay Zone", "4 Zone:TriggerExit Mover",
                             "4 Mover:TriggerExit Zone"}));
}

TEST_F(CallbackTest, PairsGoOutInIdOrderToTheColliderAndItsBodyObject) {
    GameObject& a = Make("A", {0, 0}, "Enemy");
    Body(a);
    // The collider sits on a child while the body is on A. Both objects hear the contact, the
    // collider's own first, but the other side is told of Hitbox and not of A.
    GameObject& hitbox = Make("Hitbox", {0, 0}, "Enemy", &a.transform());
    hitbox.AddComponent<CircleCollider2D>({.radius = 0.5f, .isTrigger = true});
    Circle("B", {0.2f, 0}, 0.5f, true, "HeroBullet");
    Circle("C", {-0.2f, 0}, 0.5f, true, "Hero");
    Listen(hitbox);
    // A disabled probe still hears its callbacks, as the lines for A below show.
    Listen(a).SetEnabled(false);
    Listen(*GameObject::Find("B"));
    Listen(*GameObject::Find("C"));
    rt.Step();
    // One pair is finished before the next begins: Enter to both sides, Stay to both sides, and
    // then the same for C.
    EXPECT_EQ(hits(), (Lines{"1 Hitbox:TriggerEnter B", "1 A:TriggerEnter B", "1 B:TriggerEnter Hitbox",
                             "1 Hitbox:TriggerStay B", "1 A:TriggerStay B", "1 B:TriggerStay Hitbox",
                             "1 Hitbox:TriggerEnter C", "1 A:TriggerEnter C", "1 C:TriggerEnter Hitbox",
                             "1 Hitbox:TriggerStay C", "1 A:TriggerStay C", "1 C:TriggerStay Hitbox"}))
        << "B and C have no body between them, so they never pair";
}

TEST_F(CallbackTest, LeavingTheWorldSendsNoExitAndReturningEntersAfresh) {
    struct Case {
        const char* name;
        // A null back marks the case where the object returns without a step in between.
        std::function<void(GameObject&, Collider2D&)> leave, back;
    } cases[] = {
        {"deactivated", [](GameObject& o, Collider2D&) { o.SetActive(false); },
         [](GameObject& o, Collider2D&) { o.SetActive(true); }},
        {"collider disabled", [](GameObject&, Collider2D& c) { c.SetEnabled(false); },
         [](GameObject&, Collider2D& c) { c.SetEnabled(true); }},
        {"deactivated and reactivated between two steps", [](GameObject& o, Collider2D&) { o.SetActive(false); },
         nullptr},
    };
    for (const Case& c : cases) {
        CircleCollider2D& zone = Circle("Zone", {0, 0}, 1.0f, true, "Item");
        GameObject& hero = Make("Hero", {0, 0}, "Hero");
        Body(hero);
        auto& heroCollider = hero.AddComponent<CircleCollider2D>({.radius = 0.25f});
        Listen(zone.gameObject());
        Listen(hero);
        rt.Step();
        hits().clear();
        c.leave(hero, heroCollider);
        if (c.back) {
            rt.Step();
            // The message is built only when the check fails, so front() is not called on an empty
            // log.
            EXPECT_TRUE(hits().empty()) << c.name << ": " << hits().front();
            c.back(hero, heroCollider);
        } else {
            // No step sees the hero gone, yet the old pair must be forgotten all the same: the
            // lines below begin with an Enter, not with a bare Stay.
            hero.SetActive(true);
        }
        rt.Step();
        // The runtime lives on through the cases, so the frame number is read after the step
        // instead of being written out.
        const std::string f = std::to_string(Time::frameCount());
        EXPECT_EQ(hits(), (Lines{f + " Zone:TriggerEnter Hero", f + " Hero:TriggerEnter Zone",
                                 f + " Zone:TriggerStay Hero", f + " Hero:TriggerStay Zone"}))
            << c.name;
        hits().clear();
        Destroy(zone.gameObject());
        Destroy(hero);
        rt.Step();
    }
}

TEST_F(CallbackTest, DestroyedColliderGetsNoExit) {
    CircleCollider2D& zone = Circle("Zone", {0, 0}, 1.0f, true, "Item");
    GameObject& hero = Make("Hero", {0, 0}, "Hero");
    Body(hero);
    hero.AddComponent<CircleCollider2D>({.radius = 0.25f});
    Listen(zone.gameObject());
    rt.Step();
    hits().clear();
    Destroy(hero);
    // The zone survives and could still be told, but it must hear nothing in the step after the
    // destruction or in the two that follow.
    rt.Step(3);
    EXPECT_TRUE(hits().empty()) << hits().front();
}

TEST_F(CallbackTest, BulletPooledOnItsFirstOfTwoHitsHitsOnce) {
    // Either the bullet (lower id) pools itself, or the first enemy it meets (lower id) pools it.
    for (bool bulletFirst : {true, false}) {
        hits().clear();
        // Called before or after the enemies are made, which decides whether the bullet has the
        // lower id and so hears the contact first.
        auto makeBullet = [&] {
            GameObject& b = Make("Bullet", {0, 0}, "HeroBullet");
            Body(b);
            b.AddComponent<CircleCollider2D>({.radius = 0.1f, .isTrigger = true});
            Probe& p = Listen(b);
            if (bulletFirst) p.onTriggerEnter = [](Probe& self, Collider2D&) { self.gameObject().SetActive(false); };
            return &b;
        };
        GameObject* bullet = bulletFirst ? makeBullet() : nullptr;
        std::vector<GameObject*> enemies;
        // Both enemies touch the bullet at once: they are 0.3 away and the radii add up to 0.1 +
        // 0.25 = 0.35. E1 is made first, so its pair is handled first.
        for (float x : {0.3f, -0.3f}) {
            GameObject& e = Make(x > 0 ? "E1" : "E2", {x, 0}, "Enemy");
            Body(e, RigidbodyType2D::Kinematic);
            e.AddComponent<CircleCollider2D>({.radius = 0.25f});
            Probe& p = Listen(e);
            if (!bulletFirst) p.onTriggerEnter = [](Probe&, Collider2D& other) { other.gameObject().SetActive(false); };
            enemies.push_back(&e);
        }
        if (!bulletFirst) bullet = makeBullet();
        rt.Step();
        const std::string f = std::to_string(Time::frameCount());
        // Two overlaps, one line: once the bullet is inactive, the other side's Enter, both Stays
        // and the whole pair with E2 are dropped, though they were due in this same step.
        EXPECT_EQ(hits(), (Lines{f + (bulletFirst ? " Bullet:TriggerEnter E1" : " E1:TriggerEnter Bullet")}));
        rt.Step(2);
        EXPECT_EQ(hits().size(), 1u) << "no Exit after pooling";
        Destroy(*bullet);
        for (GameObject* e : enemies) Destroy(*e);
        rt.Step();
    }
}

TEST_F(CallbackTest, MatrixRadiusAndTimeScaleChanges) {
    CircleCollider2D& zone = Circle("Zone", {0, 0}, 1.0f, true, "Item");
    GameObject& hero = Make("Hero", {0.5f, 0}, "Hero");
    Body(hero);
    auto& heroCollider = hero.AddComponent<CircleCollider2D>({.radius = 0.25f});
    Listen(zone.gameObject());
    rt.Step();

    hits().clear();
    // Radius and scale change together, taking the radius in the world to 0.5 * 2 = 1. The overlap
    // goes on throughout, so neither an Exit nor a second Enter may appear.
    heroCollider.SetRadius(0.5f);
    hero.transform().SetLocalScale(Vector3(2, 2, 1));
    rt.Step();
    EXPECT_EQ(hits(), (Lines{"2 Zone:TriggerStay Hero"})) << "a rebuilt fixture keeps its pair";

    hits().clear();
    // A layer change that parts a pair does send an Exit, unlike deactivation: both colliders are
    // still in the world.
    hero.SetLayer(LayerMask::NameToLayer("Drone"));
    rt.Step();
    EXPECT_EQ(hits(), (Lines{"3 Zone:TriggerExit Hero"})) << "Drone and Item ignore each other";

    hits().clear();
    hero.SetLayer(LayerMask::NameToLayer("Hero"));
    rt.Step();
    Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("Hero"), LayerMask::NameToLayer("Item"));
    // Asked with the layers swapped, because the setting holds for both orders.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(LayerMask::NameToLayer("Item"), LayerMask::NameToLayer("Hero")));
    rt.Step();
    EXPECT_EQ(hits(), (Lines{"4 Zone:TriggerEnter Hero", "4 Zone:TriggerStay Hero", "5 Zone:TriggerExit Hero"}));

    hits().clear();
    Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("Hero"), LayerMask::NameToLayer("Item"), false);
    // With time stopped no physics step runs, so frames 6 to 10 pass in silence although the
    // matrix allows the pair again. The Enter comes in frame 11, the first in which time runs.
    Time::SetTimeScale(0.0f);
    rt.Step(5);
    EXPECT_TRUE(hits().empty());
    Time::SetTimeScale(1.0f);
    rt.Step();
    EXPECT_EQ(hits(), (Lines{"11 Zone:TriggerEnter Hero", "11 Zone:TriggerStay Hero"}));
}

TEST_F(CallbackTest, TogglingIsTriggerEndsThePairSilently) {
    CircleCollider2D& zone = Circle("Zone", {0, 0}, 1.0f, true, "Obstacle");
    // At 1.2 from a zone with a combined reach of 1.25, the shapes overlap by 0.05, so a solid
    // contact can begin on the very step after the flag changes. The old pair leaves no
    // TriggerExit in the log.
    GameObject& hero = Make("Hero", {1.2f, 0}, "Hero");
    Body(hero);
    hero.AddComponent<CircleCollider2D>({.radius = 0.25f});
    Listen(zone.gameObject());
    rt.Step();
    hits().clear();
    zone.SetIsTrigger(false);
    rt.Step();
    EXPECT_EQ(hits(), (Lines{"2 Zone:CollisionEnter Hero", "2 Zone:CollisionStay Hero"}));
}

TEST_F(CallbackTest, CollisionCarriesContactsNormalAndRelativeVelocity) {
    BoxCollider2D& wall = Box("Wall", {2, 0}, {1, 4}, "Wall");
    GameObject& ball = Make("Ball", {0, 0}, "Hero");
    auto& rb = Body(ball);
    auto& ballCollider = ball.AddComponent<CircleCollider2D>({.radius = 0.5f});
    Probe& ballProbe = Listen(ball);
    Probe& wallProbe = Listen(wall.gameObject());
    rb.SetVelocity({3, 0});
    // The wall's face is at 1.5, so the ball touches it with its centre at 1.0, after about 20
    // steps of 0.05; 60 is a generous limit. The test stops here on failure, since lastCollision
    // says nothing without a contact.
    ASSERT_TRUE(rt.StepUntil([&] { return !hits().empty(); }, 60));

    // Told from the receiver's side: collider and rigidbody belong to the other object,
    // otherCollider and otherRigidbody to the receiver. The wall has no body, hence the null.
    const Collision2D& seen = ballProbe.lastCollision;
    EXPECT_EQ(seen.collider, &wall);
    EXPECT_EQ(seen.rigidbody, nullptr);
    EXPECT_EQ(seen.otherCollider, &ballCollider);
    EXPECT_EQ(seen.otherRigidbody, &rb);
    // The normal points from the other collider towards the receiver, so the ball gets -1 and the
    // wall +1. The relative velocity is the other's minus the receiver's, 0 - 3 = -3 for the ball,
    // as it was before the wall stopped it.
    EXPECT_NEAR(seen.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(seen.relativeVelocity.x, -3.0f, 0.1f);
    ASSERT_GE(seen.contactCount, 1);
    EXPECT_NEAR(seen.GetContact(0).point.x, 1.5f, 0.02f);
    EXPECT_NEAR(seen.GetContact(0).normal.x, -1.0f, 1e-4f);

    const Collision2D& wallSide = wallProbe.lastCollision;
    EXPECT_EQ(wallSide.collider, &ballCollider);
    EXPECT_EQ(wallSide.rigidbody, &rb);
    EXPECT_NEAR(wallSide.normal.x, 1.0f, 1e-4f);
    EXPECT_NEAR(wallSide.relativeVelocity.x, 3.0f, 0.1f);

    hits().clear();
    // Three steps at this speed back the ball off by 0.15. The check below matches the end of a
    // line, because the exact step of the Exit is left open.
    rb.SetVelocity({-3, 0});
    rt.Step(3);
    EXPECT_TRUE(std::any_of(hits().begin(), hits().end(),
                            [](const std::string& l) { return l.ends_with(" Ball:CollisionExit Wall"); }))
        << "the pair ends with an Exit once the ball has left";
}

TEST_F(CallbackTest, KinematicPairsNeverTouch) {
    for (const char* name : {"K1", "K2"}) {
        GameObject& o = Make(name, {0, 0}, "Enemy");
        Body(o, RigidbodyType2D::Kinematic);
        // K1 becomes the trigger and K2 the solid shape, told apart by the second character of the
        // name. They overlap fully, yet neither body is dynamic, so no event is due.
        o.AddComponent<CircleCollider2D>({.radius = 0.5f, .isTrigger = name[1] == '1'});
        Listen(o);
    }
    rt.Step(3);
    EXPECT_TRUE(hits().empty());
}

TEST_F(CallbackTest, TriggersPairByTheBodyRulesOnce) {
    // Zone is a trigger; Other is a solid or a trigger, each with or without a body of its own.
    struct Case {
        const char* name;
        bool zoneBody;
        // Read only when zoneBody is set; rows without a body just fill the place.
        RigidbodyType2D zoneType;
        bool otherBody;
        bool otherTrigger;
        bool pairs;
    };
    // In these rows a pair needs a dynamic body on at least one side, whether that side is the
    // trigger or the other shape. A kinematic trigger over a static solid therefore stays silent.
    const Case cases[] = {
        {"no bodies", false, RigidbodyType2D::Dynamic, false, false, false},
        {"kinematic trigger, static solid", true, RigidbodyType2D::Kinematic, false, false, false},
        {"dynamic trigger, static solid", true, RigidbodyType2D::Dynamic, false, false, true},
        {"static trigger, dynamic solid", false, RigidbodyType2D::Dynamic, true, false, true},
        {"two dynamic triggers", true, RigidbodyType2D::Dynamic, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hits().clear();
        GameObject& zone = Make("Zone", {0, 0}, "Enemy");
        if (c.zoneBody) Body(zone, c.zoneType);
        zone.AddComponent<CircleCollider2D>({.radius = 0.5f, .isTrigger = true});
        GameObject& other = Make("Other", {0.4f, 0}, "HeroBullet");
        if (c.otherBody) Body(other);
        other.AddComponent<CircleCollider2D>({.radius = 0.5f, .isTrigger = c.otherTrigger});
        Listen(zone);
        Listen(other);
        rt.Step();
        const Lines expected = c.pairs ? Lines{"Zone:TriggerEnter Other", "Other:TriggerEnter Zone", "Zone:TriggerStay Other",
                                               "Other:TriggerStay Zone"}
                                       : Lines{};
        Lines got;
        // Drops the frame number, which keeps counting from case to case. Comparing the full list
        // also catches a contact that is reported twice.
        for (const std::string& line : hits()) got.push_back(line.substr(line.find(' ') + 1));
        EXPECT_EQ(got, expected);
        Destroy(zone);
        Destroy(other);
        rt.Step();
    }
}

TEST_F(CallbackTest, ShapesOfOneBodyNeverPairAndALayerChangeEndsAPairWithAnExit) {
    GameObject& enemy = Make("Enemy", {0, 0}, "Enemy");
    Body(enemy);
    enemy.AddComponent<CircleCollider2D>({.radius = 0.5f});
    // HeroBullet does meet Enemy, as the shot below shows, so it is the shared body that keeps the
    // sensor from pairing with the circle it lies on.
    GameObject& sensor = Make("Sensor", {0, 0}, "HeroBullet", &enemy.transform());
    sensor.AddComponent<CircleCollider2D>({.radius = 0.5f, .isTrigger = true});
    CircleCollider2D& shot = Circle("Shot", {0.3f, 0}, 0.2f, true, "HeroBullet");
    Listen(enemy);
    Listen(shot.gameObject());
    rt.Step();
    EXPECT_EQ(hits(), (Lines{"1 Enemy:TriggerEnter Shot", "1 Shot:TriggerEnter Enemy", "1 Enemy:TriggerStay Shot",
                             "1 Shot:TriggerStay Enemy"}))
        << "the sensor rides the enemy's own body, and HeroBullet never meets HeroBullet";
    hits().clear();
    // Item meets neither Enemy nor HeroBullet, so no new pair replaces the old one. A contact
    // between sensor and shot would show up here too, because the enemy object holds the sensor's
    // body and hears for it.
    shot.gameObject().SetLayer(LayerMask::NameToLayer("Item"));
    rt.Step();
    EXPECT_EQ(hits(), (Lines{"2 Enemy:TriggerExit Shot", "2 Shot:TriggerExit Enemy"}));
    hits().clear();
    shot.gameObject().SetLayer(LayerMask::NameToLayer("HeroBullet"));
    rt.Step();
    EXPECT_EQ(hits().size(), 4u) << "back on its layer it enters afresh";
}

TEST_F(CallbackTest, TemplateCopiesHearTheirContacts) {
    GameObject& proto = Make("Proto", {0, 0}, "Item");
    proto.AddComponent<CircleCollider2D>({.radius = 0.5f, .isTrigger = true});
    // The second argument is the name the log lines carry. The prototype is switched off right
    // after, so a line can come only from the copy, whose own Probe must be connected for it to
    // appear.
    Listen(proto, "Copy");
    proto.SetActive(false);
    GameObject& copy = Instantiate(proto);
    // The source was inactive when it was copied, so the copy is switched on explicitly before the
    // step.
    copy.SetActive(true);
    GameObject& hero = Make("Hero", {0.2f, 0}, "Hero");
    Body(hero);
    hero.AddComponent<CircleCollider2D>({.radius = 0.25f});
    rt.Step();
    EXPECT_EQ(hits(), (Lines{"1 Copy:TriggerEnter Hero", "1 Copy:TriggerStay Hero"}));
}

TEST_F(CallbackTest, CallbacksMayCreateAndQueriesSeeItAtOnce) {
    CircleCollider2D& mine = Circle("Mine", {0, 0}, 0.5f, true, "Obstacle");
    GameObject& hero = Make("Hero", {0.3f, 0}, "Hero");
    Body(hero);
    hero.AddComponent<CircleCollider2D>({.radius = 0.25f});
    std::vector<std::string> seen;
    Listen(mine.gameObject()).onTriggerEnter = [&](Probe& self, Collider2D&) {
        // Made and queried inside the callback, before the step has finished, so the query itself
        // must see to it that the new shape is in place. It lies far from the hero and has no
        // listener, which keeps it out of the log.
        Circle("Blast", {5, 5}, 1.0f, true, "Obstacle");
        seen = Names(Physics2D::OverlapCircleAll({5, 5}, 0.1f));
        Destroy(self.gameObject());
    };
    rt.Step(3);
    EXPECT_EQ(seen, (Lines{"Blast"}));
    // Destroying the mine in its Enter also cancels the Stay that was due in the same step, so a
    // single line remains.
    EXPECT_EQ(hits(), (Lines{"1 Mine:TriggerEnter Hero"}));
}

// Triggers keep the shapes they may touch from step to step, looking again only where something
// moved; what they report must still be what the geometry says at every step, whatever the
// crowd does: shapes teleported in and far away, disabled, re-layered, destroyed, or made anew in
// a freed place, and a layer pair the matrix lets meet again.
TEST_F(CallbackTest, MovingTriggersHearWhatAnOverlapQueryFindsAtEveryStep) {
    struct Shot {
        GameObject* o;
        float radius;
    };
    std::vector<Shot> shots;
    // Three shots fly through the band of targets, and the fourth rests in it at (0.7, 0.2). The
    // resting one is the harder case: it does not move, so it has to notice what changes around
    // it.
    const Vector2 velocities[] = {{6, 0.5f}, {-4, 0.2f}, {9, -0.3f}, {0, 0}};
    const Vector2 starts[] = {{-6, 0}, {6, 0.4f}, {-7, -0.5f}, {0.7f, 0.2f}};
    for (int i = 0; i < 4; ++i) {
        GameObject& o = Make(("Shot" + std::to_string(i)).c_str(), starts[i], "HeroBullet");
        Body(o).SetVelocity(velocities[i]);
        // Radii run from 0.2 to 0.5. The resting shot has the 0.5, and the distances in the script
        // below are chosen to fit it.
        const float radius = 0.2f + 0.1f * static_cast<float>(i);
        o.AddComponent<CircleCollider2D>({.radius = radius, .isTrigger = true});
        Listen(o);
        shots.push_back({&o, radius});
    }
    std::vector<GameObject*> targets;
    for (int i = 0; i < 24; ++i) {
        // Spreads the targets from x = -6 to about 6.2, with y scattered between -0.6 and 0.6 by
        // the remainder: irregular, but the same on each run.
        const float x = -6.0f + 0.53f * static_cast<float>(i);
        const float y = std::fmod(static_cast<float>(i) * 0.37f, 1.2f) - 0.6f;
        targets.push_back(&Circle(("T" + std::to_string(i)).c_str(), {x, y}, 0.15f + 0.02f * static_cast<float>(i % 5),
                                  false, "Enemy")
                               .gameObject());
    }
    const int enemy = LayerMask::NameToLayer("Enemy"), item = LayerMask::NameToLayer("Item");
    const int heroBullet = LayerMask::NameToLayer("HeroBullet");
    GameObject* nudged = nullptr;
    GameObject* swung = nullptr;
    // What the crowd does before a given step.
    auto change = [&](int step) {
        switch (step) {
            case 10: targets[3]->transform().SetPosition(Vector3(0.7f, 0.2f, 0)); break;    // onto the resting shot
            case 14: targets[3]->transform().SetPosition(Vector3(40, 40, 0)); break;        // and far away
            // Target 12 lies at about (0.36, 0.24), within the resting shot, so this contact ends
            // and returns without anything having moved.
            case 20: targets[12]->GetComponent<Collider2D>()->SetEnabled(false); break;
            case 24: targets[12]->GetComponent<Collider2D>()->SetEnabled(true); break;
            case 30: targets[14]->SetLayer(item); break;
            case 34: targets[14]->SetLayer(enemy); break;
            case 40:
                Destroy(*targets[15]);
                // The pointer is dead once the target is destroyed, so the slot is emptied until
                // the next step fills it with a new circle on the resting shot.
                targets[15] = nullptr;
                break;
            case 41: targets[15] = &Circle("T15b", {0.75f, 0.2f}, 0.3f, false, "Enemy").gameObject(); break;
            case 50: Physics2D::IgnoreLayerCollision(enemy, heroBullet); break;
            case 51: targets[16]->transform().SetPosition(Vector3(0.7f, 0.0f, 0)); break;  // arrives while ignored
            // Target 16 has been lying on the resting shot since step 51. Nothing moves now to
            // prompt a new search, yet the contact must be heard from this step on.
            case 55: Physics2D::IgnoreLayerCollision(enemy, heroBullet, false); break;
            case 56:
                // 0.02 clear of the resting shot; then nudged to 0.005 and back, too little to
                // leave its box in the tree, and grown into it and back.
                nudged = &Circle("Nudged", {1.42f, 0.2f}, 0.2f, false, "Enemy").gameObject();
                // A shape off its object's centre, swung onto the resting shot and back.
                swung = &Make("Swung", {0.7f, 1.0f}, "Enemy");
                // The offset puts the circle at (1.3, 1.0), a distance of 1.0 from the resting
                // shot against a reach of 0.5 + 0.2 = 0.7. Turning the object by -90 degrees
                // swings it to (0.7, 0.4), just 0.2 away, while the object's position stays the
                // same.
                swung->AddComponent<CircleCollider2D>({.radius = 0.2f, .offset = {0.6f, 0}});
                Box("Plank", {1.5f, -0.78f}, {0.4f, 0.4f}, "Enemy");  // in a shot's way
                break;
            case 58: nudged->transform().SetPosition(Vector3(1.405f, 0.2f, 0)); break;
            case 60: nudged->transform().SetPosition(Vector3(1.42f, 0.2f, 0)); break;
            // Growth alone makes this contact: the distance stays 0.72 while the reach goes from
            // 0.7 to 0.75.
            case 62: nudged->GetComponent<CircleCollider2D>()->SetRadius(0.25f); break;
            case 64: nudged->GetComponent<CircleCollider2D>()->SetRadius(0.2f); break;
            case 65: swung->transform().SetRotation(Quaternion::Euler(0, 0, -90)); break;
            case 67: swung->transform().SetRotation(Quaternion::Euler(0, 0, 0)); break;
            default: break;
        }
    };
    const ContactFilter2D enemies{.layerMask = LayerMask::GetMask("Enemy")};
    Lines was(shots.size());
    int heard = 0;
    std::vector<Collider2D*> found;
    for (int step = 1; step <= 70; ++step) {
        change(step);
        hits().clear();
        rt.Step();
        const std::string frame = std::to_string(Time::frameCount());
        for (std::size_t s = 0; s < shots.size(); ++s) {
            // Stay is compared and not Enter, because it comes on each step of an overlap, the
            // first included, and so can be checked without remembering earlier steps.
            const std::string self = frame + " " + shots[s].o->name + ":TriggerStay ";
            Lines heardStays, expected;
            for (const std::string& line : hits()) {
                if (line.starts_with(self)) heardStays.push_back(line);
            }
            // The query below filters by layer mask and not by the matrix, so while the two layers
            // ignore each other the expected list is left empty by hand.
            if (!Physics2D::GetIgnoreLayerCollision(enemy, heroBullet)) {
                // Asked after the step, from the place the shot has just reached. The comparison
                // includes order, so the query and the callbacks must list the colliders in the
                // same sequence.
                Physics2D::OverlapCircle(Pos(*shots[s].o), shots[s].radius, enemies, found);
                for (const std::string& name : Names(found)) expected.push_back(self + name);
            }
            EXPECT_EQ(heardStays, expected) << "step " << step;
            heard += static_cast<int>(heardStays.size());
        }
    }
    // Guards against a run in which both lists stay empty and therefore agree.
    EXPECT_GT(heard, 40) << "the shots cross the targets";
}

TEST_F(CallbackTest, EverySceneStartsFromTheAuthoredMatrix) {
    SceneRegistry::Register("PhysicsEmptyScene", [](Scene&) {});
    const int hero = LayerMask::NameToLayer("Hero"), enemy = LayerMask::NameToLayer("Enemy");
    rt.LoadSceneNow("PhysicsEmptyScene");
    // Changed inside a loaded scene and read back, so that the second load has something to undo.
    // Loading the same scene name again must still bring the matrix back.
    Physics2D::IgnoreLayerCollision(hero, enemy);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(hero, enemy));
    rt.LoadSceneNow("PhysicsEmptyScene");
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(hero, enemy));
}

}  // namespace
}  // namespace physicstest
