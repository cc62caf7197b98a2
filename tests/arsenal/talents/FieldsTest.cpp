/*
 * Plays three talent weapons on a stage of dummies and checks when, how often and how hard they
 * hit, and how a black hole drags what is in its range. Each test fills the weapon's table before
 * the hero is made, arms him, takes the talent and steps time; the dummies then tell their hits
 * apart by the type of attacker. The hero's damage is 100 throughout, so a ratio of 0.4 must show
 * as 40.
 */
#include <gtest/gtest.h>

#include "arsenal/talents/fields/BlackHole_Attack.h"
#include "arsenal/talents/fields/Earthquake_Attack.h"
#include "arsenal/talents/fields/SlashVortex_Attack.h"
#include "core/tables/talents/BlackHoleDatabase.h"
#include "core/tables/talents/EarthquakeDatabase.h"
#include "core/tables/talents/SlashVortexDatabase.h"
#include "engine/object/FindObjects.h"
#include "arsenal/support/TalentFixture.h"

namespace {

using namespace arsenaltest;

class FieldsTest : public TalentFixture {};

TEST_F(FieldsTest, AHoleBeatsAtZeroOneAndTwoAndPullsHarderWithEveryBeatButNeverABoss) {
    auto& t = Table<BlackHoleDatabase>(TalentID::blackHole, 30.0f, 3.0f);
    t.ratioDamage = 0.4f;
    t.countBlackHoles = {1, 1, 2, 2, 3, 4};
    // A dummy stands 9 from the hero and the hole 2 from him, so they are at most 11 apart and in
    // range wherever the hole drops.
    t.ranges = {12, 12, 12, 12, 12, 12};
    HitRecorder& pulled = Dummy({0, -9, 0});
    HitRecorder& falls = Dummy({0, 9, 0});
    Boss_Data& boss = BossDummy({9, 0, 0});
    ArmedHero();
    Part<BlackHole_Attack>()->timeImpact = 1.0f;
    Take(TalentID::blackHole);
    rt.Step();
    std::vector<BlackHole*> holes;
    for (BlackHole* h : FindObjectsOfType<BlackHole>()) holes.push_back(h);
    ASSERT_EQ(holes.size(), 1u);
    const Vector3 centre = holes[0]->transform().position();
    EXPECT_NEAR(Dist(centre, Vector3::zero), 2.0f, 1e-3f) << "dropped 2 from the hero";

    const Vector3 bossAt = boss.transform().position();
    // Measuring takes 0.1 s of play itself, and the waits below count on that: the samples end
    // near 0.4, 1.2 and 2.2 s, each after one more beat and clear of the next.
    auto speed = [&](HitRecorder& r) {
        const float before = Dist(r.transform().position(), centre);
        Seconds(0.1f);
        return (before - Dist(r.transform().position(), centre)) / 0.1f;
    };
    Seconds(0.3f);
    EXPECT_NEAR(speed(pulled), 2.0f, 0.1f) << "one beat, one pull";
    Seconds(0.7f);
    EXPECT_NEAR(speed(pulled), 4.0f, 0.15f);
    // It falls between the second and third beats: its pulls end that frame.
    falls.GetComponent<Base_Data>()->hp = 0.0f;
    rt.Step();
    const Vector3 fellAt = falls.transform().position();
    Seconds(0.9f);
    EXPECT_NEAR(speed(pulled), 6.0f, 0.2f) << "three beats, three pulls";
    EXPECT_EQ(falls.transform().position(), fellAt);
    EXPECT_LT(Dist(boss.transform().position(), bossAt), 1e-4f) << "a boss is never dragged";
    EXPECT_LT(boss.hp, boss.maxHp) << "but it is hurt";

    const auto beats = pulled.Of<BlackHole_Attack>();
    ASSERT_EQ(beats.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(beats[i].time - beats[0].time, static_cast<float>(i), 0.02f);
    for (const auto& b : beats) EXPECT_FLOAT_EQ(b.damage, 40.0f);
    Seconds(2.0f);
    EXPECT_EQ(pulled.From<BlackHole_Attack>(), 3) << "ceil(3 / 1) beats";
}

TEST_F(FieldsTest, QuakesFollowTheHeroHalfASecondApart) {
    auto& t = Table<EarthquakeDatabase>(TalentID::earthquake, 30.0f, 0.0f);
    t.ranges = {1.5f, 1.5f, 1.5f, 2, 2, 2};
    t.counts = {3, 3, 3, 3, 3, 4};
    t.ratioDamages = {1, 1, 1.4f, 1.4f, 1.4f, 1.4f};
    // Ten apart with a range of 1.5, so a quake reaches just the dummy beside the place where the
    // hero stands at that moment.
    HitRecorder* spots[] = {&Dummy({0, 1, 0}), &Dummy({10, 1, 0}), &Dummy({20, 1, 0})};
    GameObject& o = ArmedHero();
    Take(TalentID::earthquake);
    Seconds(0.25f);
    // He moves at 0.25 and 0.75 s, midway between quakes at 0, 0.5 and 1.0 s, so a frame's delay
    // cannot change which dummy is hit.
    o.transform().SetPosition({10, 0, 0});
    Seconds(0.5f);
    o.transform().SetPosition({20, 0, 0});
    Seconds(1.0f);
    float first = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const auto hits = spots[i]->Of<Earthquake_Attack>();
        ASSERT_EQ(hits.size(), 1u) << "spot " << i;
        if (i == 0) first = hits[0].time;
        EXPECT_NEAR(hits[0].time - first, 0.5f * static_cast<float>(i), 0.02f);
        EXPECT_FLOAT_EQ(hits[0].damage, 100.0f);
    }
}

TEST_F(FieldsTest, TheSlashRingHitsThroughItsParticlesCollisions) {
    // The shared reload is left at 0 while level 1 has its own of 5 s, so the last check tells
    // which one is used.
    auto& t = Table<SlashVortexDatabase>(TalentID::slashVortex, 0.0f, 1.0f);
    t.timeLoads = {5, 4.5f, 4, 3.5f, 3, 2.5f};
    t.ratioDamages = {0.8f, 1, 1.2f, 1.4f, 1.6f, 2};
    HitRecorder& near = Dummy({1.2f, 0, 0}, 0.4f);
    ArmedHero();
    Seconds(1.0f);
    EXPECT_EQ(near.From<SlashVortex_Attack>(), 0);
    Take(TalentID::slashVortex);
    Seconds(1.0f);
    EXPECT_GE(near.From<SlashVortex_Attack>(), 1);
    for (const auto& h : near.Of<SlashVortex_Attack>()) EXPECT_FLOAT_EQ(h.damage, 80.0f);
    EXPECT_FLOAT_EQ(Part<SlashVortex_Attack>()->timeAttack(), 5.0f) << "the level's own reload";
}

}  // namespace
