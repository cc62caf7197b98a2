/*
 * Tests the shared parts that weapons are built from: angles, aiming, target choice, contact and
 * area hits, beams, spikes, allies and small shots. The pure angle sums run as a plain test; the
 * rest use a fixture with a stepped runtime and recorders that keep the hits an enemy takes. A
 * test typically places its enemies, lets a step pass, then calls the part directly or lets time
 * run. Several positions and waits lie just inside and just outside a limit, so that a changed
 * bound or rate fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arsenal/kit/Ally_Attack.h"
#include "arsenal/kit/AreaHit.h"
#include "arsenal/kit/BulletHeadogVehicle.h"
#include "arsenal/kit/ChainBeam.h"
#include "arsenal/kit/ContactHit.h"
#include "arsenal/kit/Facing.h"
#include "arsenal/kit/GroundSpikes.h"
#include "arsenal/kit/Magnetic_FindTarget.h"
#include "arsenal/kit/TargetPick.h"
#include "arsenal/kit/VolleyAngles.h"
#include "engine/object/FindObjects.h"
#include "engine/render/Screen.h"
#include "arsenal/support/ArsenalFixture.h"

namespace {

using namespace arsenaltest;

// Does nothing itself; it marks the spark so that FindObjectsOfType can pick it out of the scene.
class SparkMark : public Behaviour {};

// Adds a mask of the two hostile layers and a maker of an object that carries the one component
// under test.
class KitTest : public ArsenalFixture {
protected:
    std::uint32_t Enemies() const { return LayerMask::GetMask("Enemy", "Boss"); }
    template <typename T>
    T& Thing(const char* name, Vector3 at = Vector3::zero) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(at);
        return o.AddComponent<T>();
    }
};

TEST(VolleyAnglesTest, RingsSpaceByWholeDegreesAndFansAlternateOnce) {
    const int ring[] = {0, 51, 102, 154, 205, 257, 308};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(VolleyAngles::Ring(i, 7), ring[i]) << i;
    // A third of a circle is a whole 120 degrees, so nothing is dropped here: 2 x 120 = 240.
    EXPECT_EQ(VolleyAngles::Ring(2, 3), 240);
    // The fan goes straight, then one step to either side. Index 3 repeats -20 instead of widening
    // to 40, so shots past the third share a direction.
    const int fan[] = {0, 20, -20, -20};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(VolleyAngles::Fan(i, 20), fan[i]) << i;
    // A fixed seed makes the 2000 draws the same on each run, so a failure can be repeated. Both
    // ends, 0 and 359, are allowed, while 360 would be the same heading as 0.
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        const int a = VolleyAngles::RandomDegree();
        ASSERT_GE(a, 0);
        ASSERT_LE(a, 359);
    }
}

TEST_F(KitTest, OnScreenIsStrictlyInsideTheMainCamerasView) {
    Camera& cam = MainCamera(5.0f);
    cam.transform().SetPosition({1.0f, 2.0f, -10.0f});
    const ViewRect view = ViewRect::Of(CameraManager::GetCamera("main"));
    // Half the view's width: the half height of 5 times the picture's width over its height. With
    // the camera at (1, 2) the view runs from 1 - w to 1 + w across and from -3 to 7 up.
    const float w = 5.0f * static_cast<float>(cam.pixelWidth()) / static_cast<float>(cam.pixelHeight());
    struct Case {
        Vector3 point;
        bool inside;
    };
    // Points on the edge itself count as outside, which is why 1 + w, 7 and -3 fail while a
    // hundredth further in passes.
    for (const Case c : {Case{{1.0f, 2.0f, 0}, true}, Case{{1.0f + w - 0.01f, 2.0f, 0}, true},
                         Case{{1.0f + w, 2.0f, 0}, false}, Case{{1.0f, 7.0f, 0}, false},
                         Case{{1.0f, -3.0f, 0}, false}, Case{{1.0f, 6.99f, 0}, true}}) {
        EXPECT_EQ(view.Inside(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    EXPECT_FALSE(ViewRect::Of(nullptr).Inside(Vector3::zero)) << "no camera, nothing on screen";
}

TEST_F(KitTest, FacingEasesTheUpAxisAndAimsWithinTenDegrees) {
    Transform& barrel = Thing<HitRecorder>("Barrel").transform();
    // Straight right of the barrel: the wanted rotation is -90 about z.
    const Quaternion wanted = Facing::EaseUpToward(barrel, {3, 0, 0}, 10.0f);
    // The call returns the full wanted rotation but turns the barrel by a part of it. A rate of 10
    // over a sixtieth of a second is a sixth, so 15 of the 90 degrees are done and 75 remain, far
    // more than ten.
    EXPECT_FALSE(Facing::Within(barrel.rotation(), wanted)) << "one frame turns a sixth of the way";
    // About five sixths of the remaining angle is left after a frame, so sixty frames bring 90
    // degrees down to roughly 0.002. The easing nears its goal without a fixed arrival time.
    for (int i = 0; i < 60; ++i) {
        rt.Step();
        Facing::EaseUpToward(barrel, {3, 0, 0}, 10.0f);
    }
    EXPECT_TRUE(Facing::Within(barrel.rotation(), wanted));
    EXPECT_NEAR(barrel.up().x, 1.0f, 1e-3f);
    struct Case {
        float degrees;
        bool within;
    };
    // The cases stand half a degree to either side of the limit of ten, away from the bound
    // itself, where rounding could decide.
    for (const Case c : {Case{0, true}, Case{9.5f, true}, Case{10.5f, false}, Case{180, false}}) {
        EXPECT_EQ(Facing::Within(Quaternion::identity, Quaternion::Euler(0, 0, c.degrees)), c.within) << c.degrees;
    }
    Facing::Mirror(barrel, true);
    EXPECT_NEAR(barrel.localEulerAngles().y, 180.0f, 1e-3f);
    // The points are about a millionth of a unit apart, too close to give a direction, so the
    // result is zero and not a unit vector. Callers have to expect that.
    EXPECT_EQ(Facing::Toward({1, 1, 0}, {1, 1.000001f, 0}), Vector2::zero);
}

TEST_F(KitTest, APickIsKeptWhileAcceptedAndTheNearestIsMeasuredFromTheGivenPoint) {
    auto& finder = Thing<Magnetic_FindTarget>("Finder");
    finder.layerTarget = Enemies();
    finder.Range = 5.0f;
    HitRecorder& a = Dummy({1, 0, 0});
    HitRecorder& b = Dummy({-4, 0, 0});
    rt.Step();
    Ref<GameObject> target;
    GameObject* first = TargetPick::KeepOrRandom(target, finder);
    ASSERT_NE(first, nullptr);
    // A fresh random choice between two enemies would give the same one twenty times running about
    // once in a million, so this tells keeping from luck.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(TargetPick::KeepOrRandom(target, finder), first);
    // The target reference still points at the fallen enemy, so the pick has to notice the lost
    // health and choose the other one.
    first->GetComponent<Base_Data>()->hp = 0;
    GameObject* second = TargetPick::KeepOrRandom(target, finder);
    EXPECT_NE(second, first) << "a fallen target is not kept";
    ASSERT_NE(second, nullptr);

    // Either enemy may have been the one picked first, so both get their health back.
    a.GetComponent<Base_Data>()->hp = 100;
    b.GetComponent<Base_Data>()->hp = 100;
    // The reference is emptied first; otherwise the enemy already held would be kept and no
    // distance would be compared.
    target = nullptr;
    // From (-5, 0) b is 1 away and a is 6; from the finder a is 1 away and b is 4. Measuring from
    // the wrong point would give the other enemy.
    EXPECT_EQ(TargetPick::KeepOrNearest(target, finder, {-5, 0}), &b.gameObject()) << "nearest to the point, not the finder";
    std::vector<GameObject*> sorted = finder.FindTargets();
    TargetPick::SortByDistance(sorted, Vector2::zero);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0], &a.gameObject());
    // Strictly inside: a target exactly at the range is out.
    b.transform().SetPosition({-5, 0, 0});
    rt.Step();
    EXPECT_EQ(finder.FindTargets().size(), 1u);
}

TEST_F(KitTest, AContactHitsOnlyTheTargetLayersFitsItsEffectAndPushesOnlyBodies) {
    Sounds({"saw_hit"});
    Templates::Register("Spark", []() -> GameObject& { return GameObject::Create("Spark"); });
    HitRecorder& heavy = Dummy({2, 0, 0}, 0.3f);
    // Enemy makes a target without a rigid body, so the blow's force has nothing to act on here,
    // and the strike must still count as a hit.
    HitRecorder& light = Enemy({0, 2, 0});
    GameObject& friendObj = GameObject::Create("Friend", {.layer = LayerMask::NameToLayer("Hero")});
    friendObj.AddComponent<CircleCollider2D>();
    HitRecorder& friendly = friendObj.AddComponent<HitRecorder>();
    rt.Step();
    Damager packet{.damage = 40.0f};
    const ContactHit::Blow blow{.layerTarget = Enemies(), .hitSource = Templates::Get("Spark"), .sound = "saw_hit",
                                .from = Vector3::zero, .force = 40.0f};
    EXPECT_TRUE(ContactHit::Strike(*heavy.GetComponent<CircleCollider2D>(), packet, blow));
    EXPECT_TRUE(ContactHit::Strike(*light.GetComponent<CircleCollider2D>(), packet, blow));
    // The collider is on the Hero layer, outside the blow's mask, so Strike returns false and
    // neither a hit nor a spark follows.
    EXPECT_FALSE(ContactHit::Strike(*friendly.GetComponent<CircleCollider2D>(), packet, blow));
    EXPECT_EQ(heavy.hits.size(), 1u);
    EXPECT_EQ(light.hits.size(), 1u);
    EXPECT_TRUE(friendly.hits.empty());
    EXPECT_EQ(Played("saw_hit"), 1) << "two hits in one frame make one sound";

    EXPECT_EQ(PoolingManager::Instance->CopiesMade(Templates::Get("Spark")), 2) << "one spark per target hit";
    // Read after the strike but before time moves on: the push shows in the position only over the
    // steps that follow.
    const Vector3 before = heavy.transform().position();
    Seconds(0.5f);
    EXPECT_GT(heavy.transform().position().x, before.x) << "pushed away from the hero";
}

TEST_F(KitTest, AContactEffectIsScaledByTheTargetsCircle) {
    Templates::Register("Spark", []() -> GameObject& {
        GameObject& o = GameObject::Create("Spark");
        o.AddComponent<SparkMark>();
        return o;
    });
    HitRecorder& target = Dummy({2, 0, 0}, 0.3f);
    rt.Step();
    Damager packet{.damage = 1.0f};
    ContactHit::Strike(*target.GetComponent<CircleCollider2D>(), packet,
                       {.layerTarget = Enemies(), .hitSource = Templates::Get("Spark")});
    GameObject* spark = nullptr;
    for (SparkMark* m : FindObjectsOfType<SparkMark>()) spark = &m->gameObject();
    ASSERT_NE(spark, nullptr);
    // The copy is resized to suit the circle it hit: a radius of 0.3 gives a scale of 2.
    EXPECT_NEAR(spark->transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(spark->transform().position(), target.transform().position());
}

TEST_F(KitTest, APulsedAreaBeatsAtOnceThenEveryStepWhileItsTimeLasts) {
    auto& area = Thing<Magnetic_FindTarget>("Area");
    area.layerTarget = Enemies();
    area.Range = 2.0f;
    HitRecorder& inside = Dummy({1, 0, 0});
    HitRecorder& outside = Dummy({3, 0, 0});
    rt.Step();
    Damager packet{.damage = 5.0f};
    // The pulse runs for 3 s with a beat each second, so the beats fall at 0, 1 and 2 and none at
    // 3. The callback holds area and packet by reference, so both must outlive the coroutine.
    area.StartCoroutine(AreaHit::IEPulse(3.0f, 1.0f, [&] { AreaHit::Shared(area, packet); }));
    // Two seconds more than the pulse lasts, so a beat too many would be recorded and fail the
    // count.
    Seconds(5.0f);
    ASSERT_EQ(inside.hits.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(inside.hits[i].time - inside.hits[0].time, static_cast<float>(i), 0.02f);
    EXPECT_TRUE(outside.hits.empty());
    // Fresh takes a maker of packets in place of a finished packet and returns the number of
    // targets hit, which is the single enemy inside the range of 2.
    EXPECT_EQ(AreaHit::Fresh(area, [] { return Damager{.damage = 1.0f}; }), 1);
}

TEST_F(KitTest, AChainBeamLiesAlongItsLinkAndHitsAtMostOnePlusSpreadTimes) {
    HitRecorder& first = Dummy({4, 0, 0});
    HitRecorder& second = Dummy({6, 0, 0});
    rt.Step();
    struct Case {
        int spread;
        int hits;
    };
    for (const Case c : {Case{0, 1}, Case{3, 4}}) {
        SCOPED_TRACE(c.spread);
        // The same two enemies serve both cases, so their records are emptied to keep the first
        // beam's hits out of the second count.
        first.hits.clear();
        second.hits.clear();
        auto& beam = Thing<ChainBeam>("Beam");
        beam.layerTarget = Enemies();
        beam.height = 2.0f;
        beam.damager.damage = 7.0f;
        beam.spread = c.spread;
        beam.Fire(Vector3::zero, first.gameObject());
        // The link runs from 0 to 4, so the beam's centre lies at 2, and its x scale is 4 / 2.56 =
        // 1.5625.
        EXPECT_EQ(beam.transform().position(), Vector3(2, 0, 0));
        EXPECT_NEAR(beam.transform().localScale().x, 4.0f / 2.56f, 1e-4f);
        EXPECT_FLOAT_EQ(beam.transform().localScale().y, 2.0f);
        int steps = 0;
        // The beam is driven by hand and switches itself off when its hits are spent; the cap of
        // ten ends the loop if it does not.
        while (beam.gameObject().activeSelf() && steps < 10) {
            beam.Hit();
            ++steps;
        }
        // The hits of both enemies are added up, because a spreading beam may move on to the other
        // one. The total is one plus spread: 1 for 0 and 4 for 3.
        EXPECT_EQ(static_cast<int>(first.hits.size() + second.hits.size()), c.hits);
        EXPECT_FALSE(beam.gameObject().activeSelf());
    }
}

TEST_F(KitTest, GroundSpikesHitWithinTwiceTheirRangeAFifthOfASecondLater) {
    auto& spikes = Thing<GroundSpikes>("Spikes");
    spikes.layerTarget = Enemies();
    spikes.Range = 1.5f;
    spikes.damager.damage = 30.0f;
    // Twice the range of 1.5 is a reach of 3, so 2.9 is hit and 3.1 is not.
    HitRecorder& near = Dummy({2.9f, 0, 0});
    HitRecorder& far = Dummy({3.1f, 0, 0});
    rt.Step();
    spikes.Fire();
    // The blow comes 0.2 s after Fire; the looks at 0.15 s and 0.25 s stand on either side of it.
    Seconds(0.15f);
    EXPECT_TRUE(near.hits.empty());
    Seconds(0.1f);
    ASSERT_EQ(near.hits.size(), 1u);
    EXPECT_FLOAT_EQ(near.hits[0].damage, 30.0f);
    EXPECT_TRUE(far.hits.empty());
    Seconds(1.0f);
    EXPECT_EQ(near.hits.size(), 1u) << "once per throw";
}

// Notes the time and the packet of an attack in place of firing, so the timing under test is that
// of Ally_Attack.
class ShotAlly : public Ally_Attack {
public:
    std::vector<float> shots;
    std::vector<Damager> packets;
    void Attack(GameObject&) override {
        shots.push_back(Time::time());
        packets.push_back(damager());
    }
};

TEST_F(KitTest, AnAllyPollsEveryTenthOfASecondThenHitsAThousandEverySecondWithoutCrits) {
    // The equipment's crit figure is set high, so that an ally's packet which drew on it would
    // show in its info or its damage.
    EquipmentValues::current.percentageCrit = 500;
    GameObject& o = GameObject::Create("Ally");
    auto& finder = o.AddComponent<Ally_FindTarget>();
    finder.layerTarget = Enemies();
    GameObject& barrel = GameObject::Create("Barrel", {.parent = &o.transform()});
    auto& ally = o.AddComponent<ShotAlly>();
    ally.body = &barrel.transform();
    rt.Step();
    ally.OnObjectInited();
    Seconds(1.0f);
    EXPECT_TRUE(ally.shots.empty());
    EXPECT_EQ(barrel.transform().rotation(), Quaternion::identity) << "no target, the body stays";
    HitRecorder& enemy = Dummy({-3, 0, 0});
    // Just over one polling interval, so the search has come round once whatever its phase was
    // when the enemy appeared.
    Seconds(0.11f);
    ASSERT_EQ(ally.shots.size(), 1u) << "found within a tenth of a second";
    Seconds(2.0f);
    ASSERT_EQ(ally.shots.size(), 3u);
    // Measured between the second and third shots, so the wait for a target before the first has
    // no part in it. The slack is little more than a frame.
    EXPECT_NEAR(ally.shots[2] - ally.shots[1], 1.0f, 0.02f);
    for (const Damager& d : ally.packets) {
        EXPECT_FLOAT_EQ(d.damage, 1000.0f);
        EXPECT_EQ(d.info, DamagerInfo::none);
    }
    EXPECT_NEAR(barrel.transform().up().x, -1.0f, 1e-2f) << "the body turned to the target";
    (void)enemy;
}

TEST_F(KitTest, ASmallShotLivesFiveSecondsByDefaultAndPiercesUnlessItEndsAtTheFirstHit) {
    Templates::Register("Shot", [this]() -> GameObject& {
        GameObject& o = GameObject::Create("Shot", {.layer = LayerMask::NameToLayer("HeroBullet")});
        // The circle is a trigger on a kinematic body, so the shot can touch an enemy without
        // being stopped or pushed by it.
        o.AddComponent<CircleCollider2D>({.radius = 0.1f, .isTrigger = true});
        o.AddComponent<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
        o.AddComponent<BulletHeadogVehicle>({.speed = 10.0f, .layerTarget = Enemies()});
        return o;
    });
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single);
        HitRecorder& a = Dummy({0, 3, 0});
        HitRecorder& b = Dummy({0, 6, 0});
        GameObject* shot = PoolingManager::GetObjectPooled(Templates::Get("Shot"), Vector3::zero);
        ASSERT_NE(shot, nullptr);
        auto* bullet = shot->GetComponent<BulletHeadogVehicle>();
        // Set on each round, since the pool may hand out the same object again with the flag of
        // the round before.
        bullet->isHeadDog = single;
        bullet->damager.damage = 3.0f;
        // The lifetime is read straight after the shot leaves the pool, so a copy used before must
        // also have its five seconds back.
        EXPECT_FLOAT_EQ(bullet->time, 5.0f);
        // At speed 10 the shot passes y = 3 after about 0.3 s and y = 6 after about 0.6 s, so one
        // second is enough to meet both.
        Seconds(1.0f);
        EXPECT_EQ(a.hits.size(), 1u);
        EXPECT_EQ(b.hits.size(), single ? 0u : 1u);
        EXPECT_EQ(shot->activeSelf(), !single);
        Seconds(4.1f);
        EXPECT_FALSE(shot->activeSelf()) << "five seconds at most";
        // The enemies of the first round are put away, or they would stand in the path of the
        // second round's shot and take its hit.
        a.gameObject().SetActive(false);
        b.gameObject().SetActive(false);
    }
}

}  // namespace
