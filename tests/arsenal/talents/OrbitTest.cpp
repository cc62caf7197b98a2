/*
 * Checks the weapons that stay around the hero: saws and axes on a circle, lasers drawing in from
 * their range and a ring that hurts what is inside it. The attack is fetched from the hero with
 * Part() and its objects are examined directly, both for where they are and for whether they are
 * switched on. Taking the talent brings the weapon out, and the waits are set against its effect
 * time and reload. Damage is read from the targets' records, or from the boss's lost hp.
 */
#include <gtest/gtest.h>

#include "arsenal/talents/orbit/Axe_Attack.h"
#include "arsenal/talents/orbit/LaserVortex_Attack.h"
#include "arsenal/talents/orbit/Magnetic_Attack.h"
#include "arsenal/talents/orbit/SawBlade_Attack.h"
#include "core/tables/talents/AxeDatabase.h"
#include "core/tables/talents/LaserVortexDatabase.h"
#include "core/tables/talents/MagneticDatabase.h"
#include "core/tables/talents/SawBladeDatabase.h"
#include "arsenal/support/TalentFixture.h"

namespace {

using namespace arsenaltest;

class OrbitTest : public TalentFixture {};

// Skips empty references and asks for activity in the hierarchy, so saws hidden through a
// switched-off parent count as hidden too.
std::vector<Saw*> Shown(const SawBlade_Attack& blades) {
    std::vector<Saw*> out;
    for (const auto& s : blades.saws) {
        if (s && s->gameObject().activeInHierarchy()) out.push_back(s.Get());
    }
    return out;
}

TEST_F(OrbitTest, SawsCircleAtTheirRadiusFacingOutAndStayOutForGoodAtLevelSix) {
    auto& t = Table<SawBladeDatabase>(TalentID::sawBlade, 4.0f, 1.0f);
    t.ratioDamage = 0.5f;
    t.countSaws = {3, 3, 3, 3, 3, 3};
    ArmedHero();
    auto* blades = Part<SawBlade_Attack>();
    ASSERT_NE(blades, nullptr);
    Seconds(2.0f);
    EXPECT_TRUE(Shown(*blades).empty()) << "asleep before the talent";

    Take(TalentID::sawBlade);
    Seconds(0.1f);
    struct Case {
        int level;
        float radius;
        float scale;
    };
    for (const Case c : {Case{1, 2.0f, 1.0f}, Case{6, 3.0f, 1.2f}}) {
        SCOPED_TRACE(c.level);
        const std::vector<Saw*> saws = Shown(*blades);
        ASSERT_EQ(saws.size(), 3u);
        std::vector<float> angles;
        for (Saw* saw : saws) {
            const Vector3 p = saw->transform().position() - hero->transform().position();
            EXPECT_NEAR(Vector2(p.x, p.y).magnitude(), c.radius, 1e-3f);
            const Vector3 right = saw->transform().right();
            // The saw's right axis has length 1, so its product with the offset from the hero
            // equals the radius only if the axis points straight out. Turned a quarter away it
            // would give 0.
            EXPECT_NEAR(right.x * p.x + right.y * p.y, c.radius, 1e-3f) << "faces outward";
            EXPECT_NEAR(saw->transform().localScale().x, c.scale, 1e-4f);
            EXPECT_EQ(saw->superObj->activeSelf(), c.level == 6);
            EXPECT_EQ(saw->normalObj->activeSelf(), c.level != 6);
            EXPECT_FLOAT_EQ(saw->damager.damage, 50.0f);
            angles.push_back(std::atan2(p.y, p.x) * Mathf::Rad2Deg);
        }
        for (std::size_t i = 1; i < angles.size(); ++i) {
            float gap = angles[i] - angles[i - 1];
            while (gap < 0) gap += 360.0f;
            EXPECT_NEAR(gap, 120.0f, 0.5f);
        }
        if (c.level == 1) {
            Seconds(1.1f);
            EXPECT_TRUE(Shown(*blades).empty()) << "back in after the effect time";
            // The five further levels are taken here, at the end of the first case, because the
            // second case starts by expecting level 6 saws to be out already.
            Take(TalentID::sawBlade, 5);
            Seconds(0.1f);
        } else {
            // Three whole reloads of 4 s, far beyond the 1 s effect time that hid the saws at
            // level 1.
            Seconds(12.0f);
            EXPECT_EQ(Shown(*blades).size(), 3u) << "never hidden at level 6";
        }
    }
}

TEST_F(OrbitTest, ASawHitsWhatItMeetsAndASharedPacketStaysAtTheFlatBossBonus) {
    auto& t = Table<SawBladeDatabase>(TalentID::sawBlade, 4.0f, 10.0f);
    t.ratioDamage = 1.0f;
    t.countSaws = {1, 1, 1, 1, 1, 1};
    Upgrade(GeneralUpgradeID::increaseDamageOnBoss, 10.0f);
    // Stands on the saw's own circle of radius 2, so the saw has to pass through it.
    HitRecorder& enemy = Dummy({2.0f, 0, 0});
    ArmedHero();
    Take(TalentID::sawBlade);
    Seconds(1.0f);
    EXPECT_GE(enemy.From<SawBlade_Attack>(), 1) << "the saw swept through it";
    EXPECT_LE(enemy.From<SawBlade_Attack>(), 3) << "once per pass: a turn takes 0.63 s";
    for (const auto& h : enemy.Of<SawBlade_Attack>()) EXPECT_FLOAT_EQ(h.damage, 100.0f);

    // Placed far outside the saw's circle, so that the hits it takes are the calls made below and
    // no others.
    Boss_Data& boss = BossDummy({30, 30, 0});
    rt.Step();
    Saw* saw = Shown(*Part<SawBlade_Attack>()).at(0);
    const float before = boss.hp;
    // One packet, a hundred contacts. At 110 each the loss is 11000; a bonus written into the
    // packet itself would grow from 110 to 121 and onward with every call.
    for (int i = 0; i < 100; ++i) saw->OnTriggerEnter2D(*boss.GetComponent<CircleCollider2D>());
    EXPECT_NEAR(before - boss.hp, 100.0f * 1.1f * 100.0f, 1.0f) << "the bonus lands on a copy, never on the saw's packet";
    EXPECT_FLOAT_EQ(saw->damager.damage, 100.0f);
}

TEST_F(OrbitTest, AxesSpiralOutTenUnitsASecondFromTheHero) {
    auto& t = Table<AxeDatabase>(TalentID::axe, 3.0f, 2.0f);
    t.ratioDamage = 1.0f;
    t.countAxes = {2, 2, 3, 3, 4, 4};
    t.sizeAxes = {1, 1, 1.2f, 1.2f, 1.4f, 1.6f};
    ArmedHero();
    auto* axes = Part<Axe_Attack>();
    Take(TalentID::axe);
    rt.Step();
    ASSERT_TRUE(axes->axeParent->activeSelf());
    // Read after the first frame, since the axes have already begun to move out. What is checked
    // is the growth: 10 x 0.5 = 5.
    const float start = axes->range;
    Seconds(0.5f);
    EXPECT_NEAR(axes->range - start, 5.0f, 0.01f);
    for (int i = 0; i < 2; ++i) {
        Axe* axe = axes->axes[static_cast<std::size_t>(i)].Get();
        EXPECT_NEAR(Dist(axe->transform().position(), hero->transform().position()), axes->range, 1e-3f);
    }
    EXPECT_FALSE(axes->axes[2]->gameObject().activeSelf()) << "level 1 shows two";
    Seconds(1.6f);
    EXPECT_FALSE(axes->axeParent->activeSelf()) << "in again after the effect time";
    Take(TalentID::axe, 2);
    EXPECT_NEAR(axes->axes[0]->transform().localScale().x, 1.2f, 1e-4f);
    // Level 3 gives three axes of size 1.2. The parent is switched off at this point, so the check
    // must use activeSelf, which ignores parents.
    EXPECT_TRUE(axes->axes[2]->gameObject().activeSelf());
}

TEST_F(OrbitTest, VortexLasersStartAtTheirRangeAndVanishAfterTwoSecondsWhateverTheEffectTime) {
    auto& t = Table<LaserVortexDatabase>(TalentID::laserVortex, 5.0f, 10.0f);
    t.countLaser = 3;
    t.ratioDamages = {0.5f, 0.5f, 0.5f, 0.7f, 0.7f, 1.0f};
    t.ranges = {3, 3, 3, 3, 3, 4};
    t.sizes = {1, 1, 1, 1, 1, 1.3f};
    ArmedHero();
    auto* vortex = Part<LaserVortex_Attack>();
    Take(TalentID::laserVortex);
    rt.Step();
    ASSERT_TRUE(vortex->laserVortexParent->activeSelf());
    for (int i = 0; i < 3; ++i) {
        // The lasers close in from 3 to 0 over two seconds, 1.5 a second, so the frame already
        // stepped has moved them by about 0.025. The tolerance leaves room for it.
        EXPECT_NEAR(Dist(vortex->laserVortexs[static_cast<std::size_t>(i)]->transform().position(), Vector3::zero), 3.0f,
                    0.06f);
    }
    EXPECT_FALSE(vortex->laserVortexs[3]->gameObject().activeSelf()) << "the table's single count";
    EXPECT_FLOAT_EQ(vortex->laserVortexs[0]->damager.damage, 50.0f);
    Seconds(1.0f);
    EXPECT_NEAR(Dist(vortex->laserVortexs[0]->transform().position(), Vector3::zero), 1.5f, 0.05f);
    Seconds(1.05f);
    EXPECT_FALSE(vortex->laserVortexParent->activeSelf());
    // Adds up to a little over 4 s since the attack, still short of the 5 s reload.
    Seconds(2.0f);
    EXPECT_FALSE(vortex->laserVortexParent->activeSelf()) << "until the next attack, 5 s apart";
}

TEST_F(OrbitTest, TheRingHurtsEachTargetStrictlyInsideOncePerAttackWithItsOwnPacket) {
    auto& t = Table<MagneticDatabase>(TalentID::magnetic, 1.0f, 0.0f);
    t.ratioDamage = 0.5f;
    t.ranges = {2, 2, 2, 2, 2, 3};
    // At distances 1, 1.5 and about 1.7 from the hero, all less than the ring's 2; the one outside
    // stands at 2.3.
    HitRecorder* inside[] = {&Dummy({1, 0, 0}), &Dummy({0, -1.5f, 0}), &Dummy({-1.2f, 1.2f, 0})};
    HitRecorder& outside = Dummy({0, 2.3f, 0});
    ArmedHero();
    auto* ring = Part<Magnetic_Attack>();
    Take(TalentID::magnetic);
    EXPECT_NEAR(ring->magneticObj->transform().localScale().x, 2.0f, 1e-4f) << "the picture fits the ring";
    // Two forced crits for three targets, so exactly one of them must take the plain 50.
    ring->_checkCrit = 2;
    Seconds(0.1f);
    int crits = 0;
    for (HitRecorder* h : inside) {
        ASSERT_EQ(h->From<Magnetic_Attack>(), 1);
        crits += h->Of<Magnetic_Attack>()[0].damage > 50.0f ? 1 : 0;
    }
    EXPECT_EQ(crits, 2) << "two forced crits reach two targets: each has its own packet";
    EXPECT_EQ(outside.From<Magnetic_Attack>(), 0);
    Seconds(2.0f);
    for (HitRecorder* h : inside) {
        const auto hits = h->Of<Magnetic_Attack>();
        // Attacks fall at about 0, 1 and 2 s of the 2.1 s that have passed.
        ASSERT_EQ(hits.size(), 3u) << "once per second";
        EXPECT_NEAR(hits[2].time - hits[1].time, 1.0f, 0.02f);
    }
    Take(TalentID::magnetic, 5);
    EXPECT_TRUE(ring->magneticObjSuper->activeSelf());
    EXPECT_FALSE(ring->magneticObjNormal->activeSelf());
}

}  // namespace
