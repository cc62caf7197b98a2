// The vehicle train: parking by the spawner, the charge that hitches a vehicle, the cars on the
// hero's trail, and what a change of hero does to them.
#include <gtest/gtest.h>

#include "arsenal/vehicles/VehicleFixture.h"
#include "battle/damage/ObjectInit.h"
#include "battle/run/GamePlay_Data.h"
#include "engine/animation/SkeletonAnimator.h"

namespace vehicletest {
namespace {

// Runs the game's spawner, charge and train code around a loaded hero and checks where each
// vehicle ends up. A vehicle goes from a free parking point in the spawner's list, through a
// charge that grows while the hero stands in its ring, to a numbered place behind the hero's
// Knot_Head, whose trail the cars stand on. The tests place the hero, run Frames or Seconds, then
// read the result. LoadHero has to come first, because Hero, Head and Place dereference the loaded
// hero.
class VehicleTrainTest : public VehicleFixture {};

// Counts only vehicles still waiting at a point: a hitched one leaves the list. The cast keeps
// comparisons with plain int literals signed on both sides.
int Parked(const VehicleSpawner& s) { return static_cast<int>(s.vehicles.size()); }

TEST_F(VehicleTrainTest, TheFirstVehicleParksAtOnceThenOneEvery18SecondsAtTheFreePointNearestTheHero) {
    LoadHero({0, 0, 0});
    const std::vector<Vector3> points{{9, 0, 0}, {3, 0, 0}, {-6, 0, 0}, {0, 12, 0}, {0, -4, 0}};
    VehicleSpawner& spawner = Spawner(points);
    Frames(2);
    ASSERT_EQ(Parked(spawner), 1);
    // The distances from the origin are 9, 3, 6, 12 and 4, so the second point wins.
    EXPECT_EQ(spawner.vehicles[0]->transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(spawner.max, 29);

    // The hero walks over to the far side: the next point is the nearest to where it is now.
    Place({-8, 0, 0});
    // Stops half a second short of the 18 s interval; the next second carries the clock past it.
    Seconds(17.5f);
    EXPECT_EQ(Parked(spawner), 1);
    Seconds(1.0f);
    ASSERT_EQ(Parked(spawner), 2);
    // From (-8, 0) the free points are 17, 2, about 14.4 and about 8.9 away. Measured from the
    // hero's old place, (0, -4) would have won instead.
    EXPECT_EQ(spawner.vehicles[1]->transform().position(), Vector3(-6, 0, 0));

    // Five points, five vehicles, although the allowance is 30.
    Seconds(18.0f * 6);
    // The 108 s leave time for six more vehicles, but only three points are free, so points are
    // the limit here and the allowance drops just to 30 - 5 = 25.
    EXPECT_EQ(Parked(spawner), 5);
    EXPECT_EQ(spawner.max, 25);
    EXPECT_TRUE(spawner.childs.empty());

    // With no allowance left nothing parks even where a point is free.
    spawner.childs.emplace_back(&GameObject::Create("Extra").transform());
    // A free point now exists, so the allowance alone holds the spawner back during the 40 s.
    spawner.max = 0;
    Seconds(40.0f);
    EXPECT_EQ(Parked(spawner), 5);
    spawner.max = 1;
    // The 18 s interval ran out long ago, so one unit of allowance must be used almost at once,
    // without a fresh wait.
    Seconds(0.1f);
    EXPECT_EQ(Parked(spawner), 6);
    EXPECT_EQ(spawner.max, 0);
}

TEST_F(VehicleTrainTest, StandingInTheRingHitchesAfterTwoSecondsOnTheFirstStageOfNormalPlayAndFourElsewhere) {
    struct Case {
        int stage;
        GameMode mode;
        float timeLoad;
    } cases[] = {{1, GameMode::normal, 2.0f}, {2, GameMode::normal, 4.0f}, {1, GameMode::tryHero, 4.0f},
                 {1, GameMode::arena, 4.0f}};
    // Far from the points at x = 5, 10, 15 and 20, so no charge begins before the hero is placed
    // in a ring.
    LoadHero({-20, 0, 0});
    Sounds({"heal"});
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeLoad);
        // Stage and mode are set before the spawner parks, since the parked vehicle's timeLoad is
        // expected to reflect them.
        GameSetup::stageSelected = c.stage;
        GameSetup::gameMode = c.mode;
        x += 5.0f;
        VehicleSpawner& spawner = Spawner({{x, 0, 0}});
        Frames(2);
        ASSERT_EQ(Parked(spawner), 1);
        GameObject& vehicle = *spawner.vehicles[0];
        auto* charge = vehicle.GetComponent<Vehicle_Charge>();
        EXPECT_FLOAT_EQ(charge->timeLoad, c.timeLoad);
        EXPECT_TRUE(charge->highlightObj->activeSelf());
        EXPECT_TRUE(charge->helpObj->activeSelf());
        EXPECT_FALSE(charge->loadObj->activeSelf());

        // Cars and plays add up over the cases, as nothing resets them between turns, so each case
        // compares with its own starting counts.
        const int cars = Head().countKnot();
        const int heals = Played("heal");
        Place({x, 0.2f, 0});
        Seconds(0.1f);
        EXPECT_TRUE(charge->loadObj->activeSelf());
        // Together with the 0.1 s above this makes timeLoad - 0.2 s: a bar at 1.8 / 2 = 0.9 in the
        // first case and 3.8 / 4 = 0.95 in the others. The 0.4 s further down then passes the
        // limit by 0.2 s.
        Seconds(c.timeLoad - 0.3f);
        EXPECT_FALSE(charge->Used());
        EXPECT_NEAR(charge->loader->fillAmount(), (c.timeLoad - 0.2f) / c.timeLoad, 0.02f);
        Seconds(0.4f);
        EXPECT_TRUE(charge->Used());
        EXPECT_EQ(Head().countKnot(), cars + 1);
        EXPECT_EQ(Played("heal"), heals + 1);
        EXPECT_FALSE(charge->loadObj->activeSelf());
        EXPECT_TRUE(charge->trainObj->activeSelf());
        EXPECT_FALSE(charge->highlightObj->activeSelf());
        EXPECT_FALSE(charge->helpObj->activeSelf());
        EXPECT_EQ(Parked(spawner), 0) << "no longer parked, so no Init takes it away";
        Place({-20, 0, 0});
        // With the hero back at x = -20 and this spawner off, the next case has only its own
        // spawner at work.
        spawner.gameObject().SetActive(false);
        Frames(1);
    }
}

TEST_F(VehicleTrainTest, SteppingOutLosesTheChargeAndAHeroFallingInTheRingHitchesNothing) {
    LoadHero({-10, 0, 0});
    GameObject& vehicle = Park(VehicleID::machineGun, {0, 0, 0});
    auto* charge = vehicle.GetComponent<Vehicle_Charge>();
    // The 2 s rest on the fixture's stage 1 in normal mode; the waits below are cut to fit that
    // limit.
    ASSERT_FLOAT_EQ(charge->timeLoad, 2.0f);

    Place({0, 0, 0});
    Seconds(1.9f);
    Place({-10, 0, 0});
    Seconds(0.2f);
    EXPECT_FALSE(charge->loadObj->activeSelf());
    Place({0, 0, 0});
    // Had the first 1.9 s been kept, the charge would stand at 3.6 s and the vehicle would be
    // hitched by now.
    Seconds(1.7f);
    EXPECT_FALSE(charge->Used()) << "back in starts from 0";
    EXPECT_NEAR(charge->t, 1.7f, 0.05f);

    // The hero falls where it stands: no exit comes, but the charge ends with it.
    Hero().GetComponent<ObjectInit>()->DestroyObject();
    // A charge still running would reach 2.7 s here, well past the 2 s limit.
    Seconds(1.0f);
    EXPECT_FALSE(charge->Used());
    EXPECT_FALSE(charge->loadObj->activeSelf());
    EXPECT_EQ(charge->hero.Get(), nullptr);
    EXPECT_TRUE(GamePlay_Data::KnotBodys().empty());
}

TEST_F(VehicleTrainTest, CarIStandsIUnitsBackAlongTheTrailOnTheGroundAtItsOwnDepthFacingTheHero) {
    LoadHero({0, 0, 0});
    std::vector<GameObject*> cars;
    for (int i = 0; i < 3; ++i) {
        GameObject& car = Hitched(VehicleID::machineGun, {0, -3, 0});
        // Each car gets a depth of its own, 0.25, 0.5 or 0.75, so that one taking the hero's or a
        // neighbour's depth would show.
        car.transform().SetPosition({0, -3, 0.25f * static_cast<float>(i + 1)});
        cars.push_back(&car);
    }
    // The hero walks right along y = 0 while its own depth changes: the trail is measured on the
    // ground, so the depth neither stretches it nor reaches the cars.
    for (int step = 1; step <= 100; ++step) {
        // The depth jumps by 6 between steps. If it counted, a step of 0.1 would measure about 6
        // units and the cars would bunch up close behind the hero.
        Hero().transform().SetPosition({0.1f * static_cast<float>(step), 0, step % 2 == 0 ? 3.0f : -3.0f});
        Frames(1);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vector3 at = cars[static_cast<std::size_t>(i)]->transform().position();
        // The hero ends at x = 10, which puts the cars at 9, 8 and 7.
        EXPECT_NEAR(at.x, 10.0f - static_cast<float>(i + 1), 1e-3f);
        EXPECT_NEAR(at.y, 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(at.z, 0.25f * static_cast<float>(i + 1));
        auto* knot = cars[static_cast<std::size_t>(i)]->GetComponent<Knot_Body>();
        EXPECT_EQ(knot->index, i + 1);
        // Left of the hero: the skeleton is mirrored and the body points right, at the hero.
        EXPECT_EQ(knot->bodySkeleton->localRotation(), Quaternion::Euler(0, 180, 0));
        EXPECT_NEAR(knot->body->transform().up().x, 1.0f, 1e-4f);
    }

    // The hero stands still: the cars stay put and keep their facing, whatever the hero's side.
    Hero().transform().SetPosition({8.5f, 2.0f, 0.0f});
    const Quaternion before = cars[0]->GetComponent<Knot_Body>()->body->transform().rotation();
    // No frame runs while the hero is away, so on the ground the next frames find it where the
    // last one left it.
    Hero().transform().SetPosition({10.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(cars[0]->GetComponent<Knot_Body>()->body->transform().rotation(), before);
}

TEST_F(VehicleTrainTest, ACarFurtherBackThanTheTrailReachesStandsAtItsOldestPoint) {
    LoadHero({0, 0, 0});
    GameObject& car = Hitched(VehicleID::heal, {0, -3, 0});
    // Index 700 asks for a place 700 units back, while the whole walk is only 6.5 units long.
    car.GetComponent<Knot_Body>()->SetTarget(&Head(), 700);
    for (int step = 1; step <= 650; ++step) {
        Hero().transform().SetPosition({0.01f * static_cast<float>(step), 0, 0});
        Frames(1);
    }
    EXPECT_EQ(Head().points().size(), Knot_Head::kMaxPoints);
    EXPECT_EQ(car.transform().position(), Head().points().back());
    // x = 0.51 is step 51, so the trail still holds steps 51 to 650, which is 600 points, and has
    // dropped the older ones.
    EXPECT_NEAR(car.transform().position().x, 0.51f, 1e-3f);
}

TEST_F(VehicleTrainTest, AChangeOfHeroClearsTheParkingRestoresTheAllowanceAndTheCarsFollowTheNewHero) {
    LoadHero({0, 0, 0});
    VehicleSpawner& spawner = Spawner({{4, 0, 0}, {-4, 0, 0}, {0, 4, 0}});
    Frames(2);
    ASSERT_EQ(Parked(spawner), 1);
    GameObject& first = *spawner.vehicles[0];
    // All three points are 4 units from the hero, so the test reads the chosen place from the
    // vehicle instead of assuming one.
    Place(first.transform().position());
    Seconds(2.2f);
    ASSERT_TRUE(first.GetComponent<Vehicle_Charge>()->Used());
    Place({0, 0, 0});
    Seconds(18.0f);
    ASSERT_EQ(Parked(spawner), 1);
    GameObject& parked = *spawner.vehicles[0];
    // 30 - 2: the hitched vehicle has left the list but still counts against the allowance.
    ASSERT_EQ(spawner.max, 28);

    // Picks a hero that differs from the selected one, whichever that is, so the change is a real
    // one.
    const HeroID other = GameSetup::heroSelected() == HeroID::hero1 ? HeroID::hero3 : HeroID::hero1;
    loader->ChangeHero(other);
    Frames(2);
    // Asked for again after the change, since a reference taken earlier would not follow the
    // loader to the new hero.
    GameObject& now = Hero();
    EXPECT_EQ(now.GetComponent<Hero_Data>()->database->heroID, other);
    EXPECT_FALSE(parked.activeSelf()) << "the parked vehicle went back to its pool";
    EXPECT_EQ(spawner.max, 30);
    EXPECT_EQ(Parked(spawner), 0);
    EXPECT_EQ(spawner.childs.size(), 3u) << "every point is free again";
    EXPECT_TRUE(first.activeSelf());
    EXPECT_EQ(now.GetComponent<Knot_Head>()->countKnot(), 1);
    EXPECT_EQ(first.GetComponent<Knot_Body>()->head.Get(), now.GetComponent<Knot_Head>());
}

}  // namespace
}  // namespace vehicletest
