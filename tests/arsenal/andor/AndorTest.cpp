// The player's Andor as the content builds him, from his own tables: the sword and its slash
// fans, the blade burst, and the roll that hits around him and keeps him from harm.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "arsenal/heroes/andor/Andor_Attack.h"
#include "arsenal/heroes/andor/Andor_FindTarget.h"
#include "arsenal/heroes/andor/Andor_Skill.h"
#include "arsenal/heroes/andor/Andor_TakeDamage.h"
#include "arsenal/heroes/andor/BladeUltimate_Attack.h"
#include "arsenal/support/HeroContentFixture.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Slash.h"
#include "core/tables/talents/BladeUltimateDatabase.h"

namespace {

using namespace engine;
using namespace arsenaltest;

// Builds hero4 from the content and moves time by hand, 60 steps to a second, then reads the
// results from enemies that record each hit by its attacker and from the slashes in flight.
// MakeAndor has to run before a test touches the sword, burst or skill pointers, which are null
// until then. Talents are added to the run through GamePlay_Data and show up in the weapons'
// range, slash count and timing. Slash directions are turned into plain angles so that fans and
// turns can be compared as numbers.
class AndorTest : public HeroContentFixture {
protected:
    // The two weapons are searched for among the hero's children, the skill on the hero itself. A
    // part that is not found leaves its pointer null.
    GameObject& MakeAndor() {
        GameObject& hero = MakeHero(HeroID::hero4);
        sword = hero.GetComponentInChildren<Andor_Attack>();
        burst = hero.GetComponentInChildren<BladeUltimate_Attack>();
        skill = hero.GetComponent<Andor_Skill>();
        return hero;
    }
    // The planar angle of a flying slash, in degrees counter-clockwise from up, 0 to 360.
    static float AngleOf(const Slash& s) {
        // The flight runs from `root` to `goal`. Negating x makes the angle grow
        // counter-clockwise: a slash to the left, (-1, 0), gives 90, and one to the right gives
        // -90, which becomes 270.
        const Vector3 d = s.GetComponent<PointerMovement>()->goal - s.root;
        const float a = std::atan2(-d.x, d.y) * 180.0f / 3.14159265f;
        // The limit is -0.5 and not 0, so a slash going straight up that rounding puts at -0.001
        // stays near 0 instead of jumping to almost 360.
        return a < -0.5f ? a + 360.0f : a;
    }
    static std::vector<float> SlashAngles() {
        std::vector<float> out;
        for (Slash* s : FindObjectsOfType<Slash>()) out.push_back(AngleOf(*s));
        return out;
    }

    Andor_Attack* sword = nullptr;
    BladeUltimate_Attack* burst = nullptr;
    Andor_Skill* skill = nullptr;
};

// The enemy stands straight up at distance 1, inside the sword's first range of 3, so the fan's
// middle slash should point at angle 0.
TEST_F(AndorTest, TheSwingCutsWhatIsInTheBladeAndThrowsSlashFansOnceTheTalentIsTaken) {
    HitRecorder& near = Enemy({0.0f, 1.0f, 0});
    MakeAndor();
    ASSERT_TRUE(sword && burst && skill);
    EXPECT_FLOAT_EQ(sword->findTarget->Range, 3.0f);
    rt.Step(120);
    EXPECT_GE(near.From<Andor_Attack>(), 1);
    EXPECT_TRUE(FindObjectsOfType<Slash>().empty()) << "no slashes before the talent";

    for (int level = 1; level <= 6; ++level) GamePlay_Data::AddTalent(TalentID::andorAttack);
    EXPECT_FLOAT_EQ(sword->findTarget->Range, 7.0f);
    ASSERT_EQ(sword->countChainSaw, 4);
    const int d = sword->degreeChainSaw;
    // The cool-down ended: the next swing comes within the animation's event time.
    const int before = near.From<Andor_Attack>();
    // Steps one frame at a time and stops on the frame of the next hit, so the fan is read as it
    // is thrown. Without a swing in 30 frames the angles below do not match.
    for (int i = 0; i < 30 && near.From<Andor_Attack>() == before; ++i) rt.Step(1);
    std::multiset<int> angles;
    // Rounding can give 360 for a slash just short of the full circle; the remainder brings it
    // back to 0.
    for (float a : SlashAngles()) angles.insert(static_cast<int>(std::lround(a)) % 360);
    // Two of the four slashes share an angle, so a multiset is needed: with d = 30 the fan is 0,
    // 30, 330 and 330.
    EXPECT_EQ(angles, (std::multiset<int>{0, d, 360 - d, 360 - d}));
}

// The two enemies stand 0.1 apart in distance, one on each side of the roll's edge, so a small
// change of reach fails one of the checks.
TEST_F(AndorTest, TheRollHitsJustInsideItsReachEveryTenthAndNothingHurtsHimFromRiseToLanding) {
    HitRecorder& inside = Enemy({3.4f, 0.0f, 0});
    HitRecorder& outside = Enemy({0.0f, -3.5f, 0});
    GameObject& hero = MakeAndor();
    rt.Step(1);
    const float expected = skill->damager().damage * 2.0f;
    auto* intake = hero.GetComponent<Andor_TakeDamage>();
    ASSERT_TRUE(intake);
    const float hp = hero.GetComponent<Hero_Data>()->hp;

    skill->Action();
    EXPECT_TRUE(skill->IsSkilling());
    EXPECT_FALSE(skill->IsRolling()) << "rising first";
    const float roll = skill->timeAction();
    ASSERT_GT(roll, 0.0f);
    // Hurt during the rise, the roll and the landing (the rise and the landing last 0.3 s).
    float now = 0.0f;
    // One blow falls in each phase. For a roll of 2 s they come at 0.1, 1.3 and 2.45 s.
    for (float at : {0.1f, 0.3f + roll / 2.0f, 0.3f + roll + 0.15f}) {
        // Steps only the time since the last blow; the added half rounds to the nearest frame.
        rt.Step(static_cast<int>((at - now) * 60.0f + 0.5f));
        now = at;
        Damager blow{.damage = 50.0f};
        intake->TakeDamage(&blow);
    }
    rt.Step(60);
    EXPECT_FALSE(skill->IsSkilling());
    EXPECT_FLOAT_EQ(hero.GetComponent<Hero_Data>()->hp, hp);

    const auto hits = inside.Of<Andor_Skill>();
    // A 2 s roll should give about 20 hits; the slack allows for one more or less at the ends.
    EXPECT_NEAR(static_cast<float>(hits.size()), roll / 0.1f, 1.5f);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_FLOAT_EQ(hits[i].damage, expected);
        if (i > 0) {
            // A hit can only land on a frame, so a gap may be off by one frame, plus a little for
            // float rounding.
            EXPECT_NEAR(hits[i].time - hits[i - 1].time, 0.1f, 1.0f / 60.0f + 1e-4f);
        }
    }
    EXPECT_EQ(outside.From<Andor_Skill>(), 0) << "at 3.5 is out of reach";

    // The same blow as before now has to hurt, which shows that the health held earlier because of
    // the skill.
    Damager blow{.damage = 50.0f};
    intake->TakeDamage(&blow);
    EXPECT_LT(hero.GetComponent<Hero_Data>()->hp, hp) << "hurt again once landed";
}

TEST_F(AndorTest, TheBurstTurnsAHundredDegreesASlashAndRestsFromItsStart) {
    MakeAndor();
    const auto* blades = dynamic_cast<const BladeUltimateDatabase*>(
        ResourcesData::GetTalentDatabase(TalentID::bladeUltimate));
    ASSERT_TRUE(blades);
    rt.Step(60);
    // Level 2: long enough a burst for the turn to wrap past a full circle.
    GamePlay_Data::AddTalent(TalentID::bladeUltimate);
    GamePlay_Data::AddTalent(TalentID::bladeUltimate);
    // The tables count from 0, so index 1 holds level 2.
    const float gap = blades->timeSpawns[1];
    const float duration = blades->durations[1];
    // At least five gaps must fit in one burst, so that its fifth slash, at 400 degrees, is seen
    // as 40.
    ASSERT_GE(duration / gap, 5.0f);
    std::vector<float> seen;
    std::vector<float> starts;
    bool wasActive = true;
    std::set<Slash*> flying;
    // Covers two full rounds of burst and rest plus one second, enough to see two starts.
    for (int frame = 0; frame < static_cast<int>((duration + 5.0f) * 2.0f * 60.0f) + 60; ++frame) {
        rt.Step(1);
        // `activate` is true while the burst rests and false while it runs, so the change from
        // true to false marks a start.
        if (wasActive && !burst->activate) starts.push_back(static_cast<float>(frame) / 60.0f);
        wasActive = burst->activate;
        std::set<Slash*> now;
        for (Slash* s : FindObjectsOfType<Slash>()) {
            now.insert(s);
            // A slash is new when it was not flying on the frame before. Only the first five are
            // kept, all from the first burst.
            if (!flying.contains(s) && seen.size() < 5) seen.push_back(AngleOf(*s));
        }
        flying = now;
    }
    ASSERT_GE(seen.size(), 4u);
    const float wanted[] = {0.0f, 100.0f, 200.0f, 300.0f, 40.0f};
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], wanted[i], 0.5f) << i;
    ASSERT_GE(starts.size(), 2u);
    EXPECT_NEAR(starts[1] - starts[0], std::max(duration, duration + 5.0f), 2.0f / 60.0f);

    // Any talent taken ends the rest after a burst: the next one starts at once.
    while (!burst->activate) rt.Step(1);
    // Half a second into a rest of about five, so the burst would not start again by itself within
    // the next two frames.
    rt.Step(30);
    ASSERT_TRUE(burst->activate) << "resting";
    GamePlay_Data::AddTalent(TalentID::percentageCrit);
    rt.Step(2);
    EXPECT_FALSE(burst->activate) << "bursting again";
}

}  // namespace
