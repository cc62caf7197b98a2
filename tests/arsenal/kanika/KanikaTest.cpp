/*
 * Checks Kanika's lasers, skill ring and circling lasers against small tables written by hand, so
 * that the expected hits follow from figures in the fixture. The fixture fills the tables and
 * registers the templates first; a test then calls MakeKanika to build and start the hero, and
 * moves time on with Seconds or single steps. Results are read from the enemies' recorders, which
 * keep the time and damage of a hit, and from the state of the hero's own parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "arsenal/heroes/kanika/Kanika_Attack.h"
#include "arsenal/heroes/kanika/Kanika_Skill.h"
#include "arsenal/heroes/kanika/Kanika_VortexLaser_Attack.h"
#include "arsenal/heroes/kanika/RollBallLaser.h"
#include "content/battle/HeroTemplates.h"
#include "content/battle/KanikaTemplates.h"
#include "core/tables/heroes/KanikaDatabase.h"
#include "core/tables/talents/KanikaAttackDatabase.h"
#include "core/tables/talents/KanikaVortexLaserDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "arsenal/support/ArsenalFixture.h"

namespace {

using namespace arsenaltest;

class KanikaTest : public ArsenalFixture {
protected:
    KanikaTest() {
        lasers.talentID = TalentID::kanikaAttack;
        // The arrays are indexed by level minus one. With a hero damage of 100, level 1 of the
        // attack talent gives 100 x 1.5 = 150, and level 2 of the vortex gives 100 x 0.8 = 80.
        lasers.ratioDamges = {1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f};
        lasers.sizes = {2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f};
        vortex.talentID = TalentID::kanikaLaserVortex;
        vortex.timeLoad = 5.0f;
        // The leading zero means that level 1 of the vortex wakes the weapon but shows no laser;
        // seven appear from level 2.
        vortex.countLaser = {0, 7, 7, 7, 7, 7};
        vortex.ratioDamages = {0.5f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
        vortex.ranges = {3, 3, 3, 3, 3, 3};
        vortex.sizes = {1, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f};
        AddTalentTable(lasers);
        AddTalentTable(vortex);
        kanika.heroID = HeroID::hero8;
        kanika.data->damage = 100;
        kanika.data->maxHp = 1000;
        static_cast<KanikaData&>(*kanika.data).timeMainSkill = 2.0f;
        // The heroes' figures, whose skill animation carries the event that brings out the ring.
        content::RegisterHeroTemplates();
        content::RegisterKanikaTemplates();
        Sounds({"laser_shoot"});
    }

    // Kanika as the player has her, built by the content's own builders.
    void MakeKanika() {
        GameObject& hero = HeroObject();
        GameObject& body = GameObject::Create("Body", {.parent = &hero.transform()});
        body.AddComponent<SkeletonAnimator>({.skeletonData = "hero_kanika", .animationName = "idle"});
        GameObject& tank = GameObject::Create("Tank", {.parent = &hero.transform()});
        content::AddKanikaArsenal(hero, tank);
        // The body and the weapons are in place before Begin, so that starting the hero can reach
        // them. The lookups pass true because some of these parts may be switched off.
        Begin(hero, kanika);
        attack = hero.GetComponentInChildren<Kanika_Attack>(true);
        skill = hero.GetComponent<Kanika_Skill>();
        circling = hero.GetComponentInChildren<Kanika_VortexLaser_Attack>(true);
        ring = hero.GetComponentInChildren<RollBallLaserSkill>(true);
    }
    // Relies on the layout the content builds: one child of lazersParent for a laser, with the
    // beam object as that child's first child. MakeKanika must have run, or attack is still null.
    GameObject& Beam(int i) const { return attack->lazersParent->transform().GetChild(i).GetChild(0).gameObject(); }

    KanikaAttackDatabase lasers;
    KanikaVortexLaserDatabase vortex;
    KanikaDatabase kanika;
    Kanika_Attack* attack = nullptr;
    Kanika_Skill* skill = nullptr;
    Kanika_VortexLaser_Attack* circling = nullptr;
    RollBallLaserSkill* ring = nullptr;
};

// The number of enemies within reach.
class KanikaVolley : public KanikaTest, public ::testing::WithParamInterface<int> {};

TEST_P(KanikaVolley, LasersGoOneAfterAnotherAtUpToThreeEnemiesWithinReachEveryTwoSeconds) {
    // Each in a direction of its own, so that a beam meets only the enemy it was aimed at.
    const Vector3 spots[] = {{3, 0, 0}, {0, -4, 0}, {-5, 0, 0}, {0, 6, 0}};
    {
        const int within = GetParam();
        std::vector<HitRecorder*> near;
        for (int i = 0; i < within; ++i) near.push_back(&Dummy(spots[i]));
        // Stands at the square root of 7.5 x 7.5 x 2, about 10.6 from the hero, which is just past
        // the reach of 10.
        HitRecorder& far = Dummy({7.5f, 7.5f, 0});
        MakeKanika();
        Seconds(1.0f);

        // With 1, 2 and 4 enemies the volley is 1, 2 and 3 shots; the case of four shows the cap.
        const int fired = std::min(within, 3);
        std::vector<float> times;
        for (HitRecorder* e : near) {
            // One second is shorter than the two between volleys, so a second hit here would mean
            // that two lasers went to the same enemy.
            ASSERT_LE(e->From<Kanika_Attack>(), 1);
            for (const auto& h : e->Of<Kanika_Attack>()) {
                times.push_back(h.time);
                EXPECT_FLOAT_EQ(h.damage, 100.0f);
            }
        }
        ASSERT_EQ(static_cast<int>(times.size()), fired);
        // The times were gathered enemy by enemy, not in firing order, so they are sorted before
        // neighbours are compared. The slack below is one frame, as a hit can only fall on a
        // frame.
        std::sort(times.begin(), times.end());
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1f, 1.0f / 60.0f + 1e-4f);
        for (int i = fired; i < 3; ++i) EXPECT_FALSE(Beam(i).activeSelf()) << "laser " << i << " stays as it was";
        EXPECT_EQ(far.From<Kanika_Attack>(), 0) << "beyond 10";

        Seconds(2.0f);
        int again = 0;
        for (HitRecorder* e : near) again += e->From<Kanika_Attack>();
        // The counts are summed over the enemies, because with four in reach the second volley
        // need not pick the same three.
        EXPECT_EQ(again, 2 * fired) << "the next volley two seconds later";
    }
}

INSTANTIATE_TEST_SUITE_P(Within, KanikaVolley, ::testing::Values(1, 2, 4));

TEST_F(KanikaTest, TheAttackTalentWidensAndStrengthensTheLasersAndEndsTheReloadAtOnce) {
    HitRecorder& target = Dummy({3, 0, 0});
    MakeKanika();
    Seconds(1.0f);
    ASSERT_EQ(target.From<Kanika_Attack>(), 1);
    GamePlay_Data::AddTalent(TalentID::kanikaAttack);
    // The first hit came within the last second, so without the talent the next one would be at
    // least 0.8 s away; a hit inside 0.2 s shows the reload was cut short.
    Seconds(0.2f);
    const auto hits = target.Of<Kanika_Attack>();
    ASSERT_EQ(hits.size(), 2u) << "not waiting for the rest of the two seconds";
    EXPECT_FLOAT_EQ(hits[1].damage, 150.0f);
    EXPECT_NEAR(Beam(0).transform().localScale().x, 2.0f, 1e-4f);
}

TEST_F(KanikaTest, TheSkillRingTurnsWithoutPauseDealsAFixedDamageAndHoldsTheLasersForItsDuration) {
    HitRecorder& target = Dummy({3, 0, 0});
    MakeKanika();
    Seconds(1.0f);
    const int before = target.From<Kanika_Attack>();
    skill->Action();
    // The event falls between 0.2 and 0.4 s after Action, so the two short waits see the state on
    // both sides of it.
    Seconds(0.2f);
    EXPECT_FALSE(skill->IsSkilling()) << "the ring waits for the animation's event";
    Seconds(0.2f);
    ASSERT_TRUE(skill->IsSkilling());
    ASSERT_TRUE(ring->gameObject().activeInHierarchy());
    float last = ring->transform().localEulerAngles().z;
    for (int frame = 0; frame < 30; ++frame) {
        rt.Step();
        const float now = ring->transform().localEulerAngles().z;
        // 250 degrees a second is about 4.17 a frame. Adding 360 before the remainder keeps the
        // step right across the wrap: from 358 to 2.17 it gives 4.17, not -355.83.
        EXPECT_NEAR(std::fmod(now - last + 360.0f, 360.0f), 250.0f / 60.0f, 0.05f) << "frame " << frame;
        last = now;
    }
    // With the 30 frames above, this makes the two seconds of timeMainSkill; the 0.2 s that
    // follows carries time past the end of the skill.
    Seconds(1.5f);
    EXPECT_EQ(target.From<Kanika_Attack>(), before) << "no volley while the ring is out";
    ASSERT_GT(target.From<RollBallLaserSkill>(), 0);
    for (const auto& h : target.Of<RollBallLaserSkill>()) EXPECT_FLOAT_EQ(h.damage, 2000.0f);

    Seconds(0.2f);
    EXPECT_FALSE(skill->IsSkilling());
    EXPECT_FALSE(ring->gameObject().activeInHierarchy()) << "hidden by its animator";
    Seconds(2.0f);
    EXPECT_GT(target.From<Kanika_Attack>(), before) << "the lasers come back";
}

TEST_F(KanikaTest, CirclingLasersSpreadByWholeDegreesCloseInWithinTwoSecondsAndTakeNewPacketsPerLevel) {
    MakeKanika();
    Seconds(0.1f);
    EXPECT_FALSE(circling->laserVortexParent->activeSelf()) << "asleep before the talent";

    GamePlay_Data::AddTalent(TalentID::kanikaLaserVortex);
    rt.Step();
    EXPECT_TRUE(circling->Activate());
    for (const auto& laser : circling->laserVortexs) {
        EXPECT_FALSE(laser->gameObject().activeSelf()) << "no laser at level 1";
        // The packets are prepared even for lasers that stay hidden: 100 x 0.5 = 50 at level 1.
        EXPECT_FLOAT_EQ(laser->damager.damage, 50.0f);
    }
    EXPECT_EQ(Played("laser_shoot"), 1);

    GamePlay_Data::AddTalent(TalentID::kanikaLaserVortex);
    rt.Step();
    ASSERT_EQ(circling->laserVortexs.size(), 7u);
    // Angle of laser i round the hero in degrees, between -180 and 180. A difference of two can be
    // negative, so 720 is added to it before the remainder is taken.
    auto angle = [&](int i) {
        const Vector3 p = circling->laserVortexs[static_cast<std::size_t>(i)]->transform().localPosition();
        return std::atan2(p.y, p.x) * 180.0f / std::numbers::pi_v<float>;
    };
    // A seventh of a circle is 51.43 degrees, and the fraction is dropped after multiplying by the
    // index: index 2 gives 102.86 and so 102, index 3 gives 154.29 and so 154.
    const float offsets[] = {0, 51, 102, 154, 205, 257, 308};
    for (int i = 0; i < 7; ++i) {
        const auto& laser = circling->laserVortexs[static_cast<std::size_t>(i)];
        EXPECT_TRUE(laser->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(laser->damager.damage, 80.0f) << "every packet rolled anew";
        EXPECT_NEAR(laser->transform().localScale().x, 1.2f, 1e-4f);
        EXPECT_NEAR(std::fmod(angle(i) - angle(0) + 720.0f, 360.0f), offsets[i], 1e-2f) << i;
        const Vector3 p = laser->transform().localPosition();
        EXPECT_NEAR(std::hypot(p.x, p.y), 3.0f, 0.06f);
    }
    const float start = angle(0);
    Seconds(0.5f);
    const float turned = std::fmod(angle(0) - start + 720.0f, 360.0f);
    // Half a second at 10 radians a second is 5 radians, about 286.5 degrees. That is less than a
    // full turn, so the remainder loses nothing.
    EXPECT_NEAR(turned, std::fmod(5.0f * 180.0f / std::numbers::pi_v<float>, 360.0f), 0.5f) << "10 rad/s";
    Seconds(1.5f);
    EXPECT_FALSE(circling->laserVortexParent->activeSelf()) << "closed in after 2 s";
}

}  // namespace
