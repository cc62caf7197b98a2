/*
 * Checks weapons that pick enemies and strike them at a distance: lightning, which goes by what is
 * on screen, and lasers, which go by nearness to the hero. Targets are set at chosen distances
 * before the hero is armed, and each one records who hit it, how hard and when. The tests count
 * those records after waits that fall on either side of a strike. The lightning sleeps until its
 * talent is taken, while the laser already fires without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "arsenal/talents/strikes/Laser_Attack.h"
#include "arsenal/talents/strikes/Lightning_Attack.h"
#include "core/tables/talents/EnergyCubeDatabase.h"
#include "core/tables/talents/LaserDatabase.h"
#include "core/tables/talents/LightningDatabase.h"
#include "core/tables/talents/MagnetDatabase.h"
#include "arsenal/support/TalentFixture.h"

namespace {

using namespace arsenaltest;

class StrikesTest : public TalentFixture {};

TEST_F(StrikesTest, LightningStrikesEachEnemyOnScreenOnceAndAnyTalentStrikesAtOnce) {
    auto& t = Table<LightningDatabase>(TalentID::lightning, 2.5f, 0.0f);
    t.ratioDamage = 1.2f;
    t.countLightnings = {5, 5, 5, 5, 5, 6};
    t.ranges = {1, 1, 1, 1, 1, 1.6f};
    Table<MagnetDatabase>(TalentID::magnet, 0.0f, 0.0f).ranges = {1, 1, 1, 1, 1, 1};
    HitRecorder* onScreen[] = {&Dummy({-2, -3, 0}), &Dummy({0, -4.5f, 0}), &Dummy({2, -3, 0})};
    // Within 10 of the hero, out of the 5-unit-high view.
    HitRecorder& above = Dummy({0, 7, 0});
    ArmedHero();
    // Adds up the records each time it is called, so the same call gives the total before and
    // after a strike.
    auto struck = [&] {
        int n = 0;
        for (HitRecorder* e : onScreen) n += e->From<Lightning_Attack>();
        return n;
    };
    // Twice the table's 2.5 s reload, long enough for a strike to show if the attack were awake.
    Seconds(5.0f);
    EXPECT_EQ(struck(), 0) << "asleep before the talent";
    Take(TalentID::lightning);
    Seconds(0.5f);
    // The two spare strikes must not land on an enemy a second time, which the loop below checks
    // one by one.
    EXPECT_EQ(struck(), 3) << "five strikes, three enemies on screen";
    for (HitRecorder* e : onScreen) {
        ASSERT_EQ(e->From<Lightning_Attack>(), 1);
        EXPECT_FLOAT_EQ(e->Of<Lightning_Attack>()[0].damage, 120.0f);
    }
    EXPECT_EQ(above.From<Lightning_Attack>(), 0);
    Seconds(2.0f);
    EXPECT_EQ(struck(), 3) << "four seconds between strikes";
    Take(TalentID::magnet);
    Seconds(0.5f);
    EXPECT_EQ(struck(), 6) << "any talent taken strikes at once";
    Seconds(8.0f);
    EXPECT_EQ(above.From<Lightning_Attack>(), 0) << "never struck off screen";
}

TEST_F(StrikesTest, BeforeItsTalentTheLaserFiresTwoBeamsEveryTwoSecondsAtTheTwoNearest) {
    auto& t = Table<LaserDatabase>(TalentID::laser, 2.5f, 0.5f);
    t.ratioDamages = {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f};
    t.countLaser = {3, 3, 3, 3, 3, 3};
    t.sizes = {1, 1, 1, 1, 1, 1};
    Table<EnergyCubeDatabase>(TalentID::energyCube, 0.0f, 0.0f).percentageReduceReloads = {50, 50, 50, 50, 50, 50};
    // At 2, 3, 4 and 11 from the hero: two beams reach the first two, three beams also the one in
    // the west, and the last is out of range.
    HitRecorder& east = Dummy({2, 0, 0});
    HitRecorder& north = Dummy({0, 3, 0});
    HitRecorder& west = Dummy({-4, 0, 0});
    HitRecorder& far = Dummy({0, -11, 0});
    ArmedHero();
    // The three waits end at 1.3, 2.9 and 3.2 s. One hit at the first two and a second by the
    // third fit volleys 2 s apart.
    Seconds(1.3f);
    EXPECT_EQ(east.From<Laser_Attack>(), 1);
    EXPECT_EQ(north.From<Laser_Attack>(), 1);
    EXPECT_EQ(west.From<Laser_Attack>(), 0) << "only the two nearest";
    EXPECT_FLOAT_EQ(east.Of<Laser_Attack>()[0].damage, 100.0f) << "ratio 1";
    Seconds(1.6f);
    EXPECT_EQ(east.From<Laser_Attack>(), 1);
    Seconds(0.3f);
    EXPECT_EQ(east.From<Laser_Attack>(), 2) << "every 2 s";

    // The reload bonus halves the wait; the talent's level gives three beams at its ratio.
    Take(TalentID::energyCube);
    Take(TalentID::laser);
    Seconds(0.3f);
    // The third nearest, hit now that a volley has three beams.
    EXPECT_EQ(west.From<Laser_Attack>(), 1);
    EXPECT_FLOAT_EQ(west.Of<Laser_Attack>()[0].damage, 150.0f);
    Seconds(1.0f);
    EXPECT_EQ(west.From<Laser_Attack>(), 2) << "one second apart now";
    EXPECT_EQ(far.From<Laser_Attack>(), 0) << "beyond 10 of the hero";
}

TEST_F(StrikesTest, AWideLaserVolleyAimsOneBeamAtEachOfItsTargets) {
    // More beams than a volley usually holds: every aim must still be kept until its beam fires.
    constexpr int kTargets = 10;
    auto& t = Table<LaserDatabase>(TalentID::laser, 2.5f, 0.5f);
    t.ratioDamages = {1, 1, 1, 1, 1, 1};
    t.countLaser = {kTargets, kTargets, kTargets, kTargets, kTargets, kTargets};
    t.sizes = {1, 1, 1, 1, 1, 1};
    // A ring wide enough that a beam passes no target but its own.
    std::vector<HitRecorder*> ring;
    // Ten places 36 degrees apart on a circle of radius 3, about 1.85 between neighbours.
    for (int i = 0; i < kTargets; ++i) {
        const float a = static_cast<float>(i) * 2.0f * 3.14159265f / kTargets;
        ring.push_back(&Dummy({3.0f * std::cos(a), 3.0f * std::sin(a), 0.0f}));
    }
    ArmedHero();
    Take(TalentID::laser);
    auto struck = [&] {
        int n = 0;
        for (HitRecorder* e : ring) n += e->From<Laser_Attack>();
        return n;
    };
    // Stops at the tenth hit, before a further volley could add more. Two beams on one target
    // would leave another with none, so the check for exactly one hit each would fail.
    for (int frame = 0; frame < 60 * 4 && struck() < kTargets; ++frame) rt.Step();
    for (int i = 0; i < kTargets; ++i) EXPECT_EQ(ring[static_cast<std::size_t>(i)]->From<Laser_Attack>(), 1) << i;
}

}  // namespace
