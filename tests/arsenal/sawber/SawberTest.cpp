// The player's Sawber as the content builds him, from his own tables: the two saws he throws and
// catches, the saws at his sides, the drill of his talent, the rings of his skill, and the cuts
// that come back with him after a revival.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "arsenal/heroes/sawber/Drill_Sawber_Attack.h"
#include "arsenal/heroes/sawber/SawBumerang.h"
#include "arsenal/heroes/sawber/Sawber_Attack.h"
#include "arsenal/heroes/sawber/Sawber_FindTarget.h"
#include "arsenal/heroes/sawber/Sawber_Skill.h"
#include "arsenal/support/HeroContentFixture.h"
#include "battle/hero/Hero_Reborn.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "core/tables/heroes/SawberDatabase.h"
#include "core/tables/talents/DrillSawberAttackDatabase.h"
#include "core/tables/talents/SawberAttackDatabase.h"

namespace {

using namespace engine;
using namespace arsenaltest;

// Behind him: inside both side saws, out of the way of the saws he throws ahead and catches.
const Vector3 kBehind{0.0f, -0.75f, 0};
// Ahead of him, in the drill.
const Vector3 kInDrill{0.0f, 1.2f, 0};

// Holds three parts of the hero as plain pointers, null until MakeSawber fills them; a test that
// builds its hero another way must not use them or HeroDamage.
class SawberTest : public HeroContentFixture {
protected:
    GameObject& MakeSawber() {
        GameObject& hero = MakeHero(HeroID::hero9);
        attack = hero.GetComponentInChildren<Sawber_Attack>();
        drill = hero.GetComponentInChildren<Drill_Sawber_Attack>();
        skill = hero.GetComponent<Sawber_Skill>();
        EXPECT_TRUE(attack && drill && skill);
        return hero;
    }
    float HeroDamage() const { return attack->data->currentData->damage; }
    // Hit times of one attacker, grouped by the frame they came in: how many hits each frame.
    template <typename T>
    static std::map<float, int> Passes(const HitRecorder& target) {
        // The key is the exact frame time: hits of one frame read the same clock value and so fall
        // together. Two saws cutting in one frame give a single entry with the count 2.
        std::map<float, int> out;
        for (const auto& h : target.Of<T>()) ++out[h.time];
        return out;
    }
    // Checks the rhythm, the count and the damage of one attacker's hits. Clear the target's
    // record first, or hits from before the change under test count as passes too.
    template <typename T>
    static void ExpectEvery(const HitRecorder& target, float step, int hitsPerPass, float damage) {
        const std::map<float, int> passes = Passes<T>(target);
        ASSERT_GE(passes.size(), 3u);
        float last = -1.0f;
        for (const auto& [time, n] : passes) {
            EXPECT_EQ(n, hitsPerPass) << "at " << time;
            if (last >= 0.0f) {
                // Cuts land only on frames, so a gap may be off by one frame: for a step of 0.2 s,
                // anything from about 0.183 to 0.217 s passes.
                EXPECT_NEAR(time - last, step, 1.0f / 60.0f + 1e-4f);
            }
            last = time;
        }
        for (const auto& h : target.Of<T>()) EXPECT_FLOAT_EQ(h.damage, damage);
    }

    // Each saw's flight from when it shows until it is put away: its farthest point from `from`.
    struct Flight {
        SawBumerang* saw = nullptr;
        float start = 0.0f;
        Vector3 farthest{};
        bool back = false;
    };
    // Steps the run one frame at a time and compares the live saws with those of the frame before.
    // A saw not seen in the last frame opens a new Flight, even if the same object flew earlier,
    // so a reused saw can own several. Flights are listed in the order they start, which callers
    // use to split them into volleys and rings; one still going at the end keeps back false.
    template <typename Follow>
    std::vector<Flight> Fly(int frames, const Vector3& from, Follow follow) {
        std::vector<Flight> flights;
        std::map<SawBumerang*, std::size_t> open;
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            std::map<SawBumerang*, std::size_t> still;
            for (SawBumerang* s : FindObjectsOfType<SawBumerang>()) {
                auto it = open.find(s);
                std::size_t i = it != open.end() ? it->second : flights.size();
                if (it == open.end()) flights.push_back({.saw = s, .start = Time::time(), .farthest = s->transform().position()});
                Flight& fl = flights[i];
                if (Vector3::Distance(s->transform().position(), from) > Vector3::Distance(fl.farthest, from)) {
                    fl.farthest = s->transform().position();
                }
                follow(*s);
                still[s] = i;
            }
            for (const auto& [s, i] : open) {
                if (!still.count(s)) flights[i].back = true;
            }
            open = std::move(still);
        }
        return flights;
    }
    // Zero is right and 90 is up, from -180 to 180, so angles past a half turn come out negative.
    static float Degrees(const Vector3& d) { return std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>; }

    Sawber_Attack* attack = nullptr;
    Drill_Sawber_Attack* drill = nullptr;
    Sawber_Skill* skill = nullptr;
};

TEST_F(SawberTest, TwoSawsGoOutToSixAtThirtyDegreesEitherSideAndComeBackSpinningWithNoEnemyNear) {
    LogCapture log;
    MakeSawber();
    EXPECT_FLOAT_EQ(attack->findTarget->Range, 5.0f);
    std::map<SawBumerang*, Quaternion> turned;
    float spin = -1.0f;
    const std::vector<Flight> flights = Fly(4 * 60, Vector3::zero, [&](SawBumerang& s) {
        const Quaternion now = s.root->localRotation();
        // Taken once, from the first saw met in a second frame; -1 marks it as not measured yet.
        if (auto it = turned.find(&s); it != turned.end() && spin < 0.0f) spin = Quaternion::Angle(it->second, now);
        turned[&s] = now;
    });
    EXPECT_NEAR(spin, 500.0f / 60.0f, 0.05f) << "degrees in one frame";

    const auto* table = Talent<SawberAttackDatabase>(TalentID::sawberAttack);
    ASSERT_TRUE(table);
    // Two at a time, every reload, with nothing anywhere.
    ASSERT_GE(flights.size(), 8u);
    // The extra one allows for the volley thrown at the start: a reload of 1 s would allow 2 x (4
    // + 1) = 10 saws.
    EXPECT_LE(flights.size(), static_cast<std::size_t>(2 * (4.0f / table->timeLoad + 1)));
    for (std::size_t i = 0; i + 1 < flights.size(); i += 2) {
        EXPECT_FLOAT_EQ(flights[i].start, flights[i + 1].start) << "volley " << i / 2;
        if (i >= 2) {
            EXPECT_NEAR(flights[i].start - flights[i - 2].start, table->timeLoad, 1.0f / 60.0f + 1e-4f);
        }
    }
    // Facing up: +30 degrees is up-left, -30 up-right, both 6 out; and each came back to his hand.
    const float ways[] = {Degrees(flights[0].farthest), Degrees(flights[1].farthest)};
    // The two saws of a volley may be listed either way round, so the larger angle is held against
    // 90 + 30 and the smaller against 90 - 30.
    EXPECT_NEAR(std::max(ways[0], ways[1]), 120.0f, 1.5f);
    EXPECT_NEAR(std::min(ways[0], ways[1]), 60.0f, 1.5f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(flights[static_cast<std::size_t>(i)].farthest.magnitude(), 6.0f, 0.11f);
        EXPECT_TRUE(flights[static_cast<std::size_t>(i)].back);
    }
    for (const LogRecord& r : log.records()) EXPECT_NE(r.level, LogLevel::Error) << r.text;
}

TEST_F(SawberTest, TheSideSawsCutEveryFifthOfASecondAndTheTalentScalesTheCutAndTheThrownSaws) {
    HitRecorder& both = Enemy(kBehind);
    HitRecorder& leftOnly = Enemy({-1.3f, 0.0f, 0});
    MakeSawber();
    const auto* table = Talent<SawberAttackDatabase>(TalentID::sawberAttack);
    ASSERT_TRUE(table);
    struct Case {
        int level;
        float ratio;
        float size;
    };
    // Level 0 is before the talent: the cuts deal the saws' packet and the saws keep scale 1.
    const Case cases[] = {{0, 1.0f, 1.0f},
                          {1, static_cast<float>(table->ratioDamges[0]), table->sizes[0]},
                          {3, static_cast<float>(table->ratioDamges[2]), table->sizes[2]},
                          {6, static_cast<float>(table->ratioDamges[5]), table->sizes[5]}};
    // One hero goes through all the cases and talents are only added, so the levels must rise.
    // Level 3 reads entry 2 of the tables, as their first entry is level 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        while (GamePlay_Data::GetLevelTalent(TalentID::sawberAttack) < c.level) GamePlay_Data::AddTalent(TalentID::sawberAttack);
        // A frame passes at the new level before the records are cleared, so that the second
        // measured holds no cut of the old one.
        Frames(1);
        both.hits.clear();
        leftOnly.hits.clear();
        float scale = 0.0f;
        // Fly serves as the clock for one second here. Scale keeps the last saw seen, so later
        // throws overwrite what one from the old level showed; if none flew it stays 0 and the
        // check fails.
        Fly(60, Vector3::zero, [&](SawBumerang& s) { scale = s.transform().localScale().x; });
        EXPECT_FLOAT_EQ(scale, c.size);
        const float cut = HeroDamage() * table->ratioDamage * c.ratio;
        ExpectEvery<Sawber_Attack>(both, Sawber_Attack::kSideStep, 2, cut);
        ExpectEvery<Sawber_Attack>(leftOnly, Sawber_Attack::kSideStep, 1, cut);
    }
}

TEST_F(SawberTest, TheDrillCutsEveryTenthOnceItsTalentIsTakenAndNeverLandsCritical) {
    HitRecorder& ahead = Enemy(kInDrill);
    MakeSawber();
    const auto* table = Talent<DrillSawberAttackDatabase>(TalentID::drillSawber);
    ASSERT_TRUE(table);
    Seconds(1.0f);
    EXPECT_EQ(ahead.From<Drill_Sawber_Attack>(), 0) << "nothing before the talent";
    EXPECT_FALSE(drill->drillObject->activeSelf());

    // Every packet of a timed weapon would now land critical; the drill's are its own.
    EquipmentValues::current.percentageCrit = 200;
    // Level 1 comes before 6 since the same hero takes both. The drill object must be on straight
    // after the talent is added, with no frame stepped between.
    for (int level : {1, 6}) {
        SCOPED_TRACE(level);
        while (GamePlay_Data::GetLevelTalent(TalentID::drillSawber) < level) GamePlay_Data::AddTalent(TalentID::drillSawber);
        EXPECT_TRUE(drill->drillObject->activeSelf());
        Frames(1);
        ahead.hits.clear();
        Seconds(1.0f);
        // The product has no critical factor in it, so a single critical hit would break the exact
        // match. Level 6 reads entry 5.
        ExpectEvery<Drill_Sawber_Attack>(ahead, Drill_Sawber_Attack::kStep, 1,
                                         HeroDamage() * table->ratioDamage * table->ratioDamges[level - 1]);
    }
}

TEST_F(SawberTest, TheSkillThrowsARingOfSawsFiveOutEveryHalfSecondTurningBetweenRings) {
    GameObject& hero = MakeSawber();
    auto& stats = dynamic_cast<SawberData&>(*hero.GetComponent<Hero_Data>()->currentData);
    EXPECT_FALSE(skill->IsSkilling());
    // In play, so the ring's first turn is one frame's.
    Frames(1);
    // Angles of the saws in a ring, in degrees from the first.
    struct Case {
        int countSaw;
        std::vector<float> ring;
    };
    // The wanted angles are cut to whole degrees: 360 / 7 is 51.43, so the third saw is due at
    // 102.86 and listed as 102, within the 1.5 allowed. The empty ring shows that a skill with no
    // saws throws nothing and still ends.
    const Case cases[] = {{3, {0, 120, 240}}, {0, {}}, {7, {0, 51, 102, 154, 205, 257, 308}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countSaw);
        stats.countSawMainSkill = c.countSaw;
        stats.timeMainSkill = 1.2f;
        skill->Action();
        const float cast = Time::time();
        std::vector<Flight> rings;
        for (const Flight& f : Fly(3 * 60, hero.transform().position(), [](SawBumerang&) {})) {
            // The basic throws fly too; only the skill's saws are followed.
            if (f.saw->damager.taker.Get() == skill) rings.push_back(f);
        }
        // Rings at 0, 0.5 and 1.0 s of a 1.2 s skill.
        ASSERT_EQ(rings.size(), static_cast<std::size_t>(3 * c.countSaw));
        // The ring turns by 5 x the frame time before each ring.
        const float turn = 5.0f / 60.0f * 180.0f / std::numbers::pi_v<float>;
        // The turn is about 4.77 degrees a ring, so the three rings start at 4.77, 9.55 and 14.32.
        // It counts from zero again with each cast.
        for (std::size_t r = 0; r < 3 && c.countSaw > 0; ++r) {
            const std::size_t first = r * static_cast<std::size_t>(c.countSaw);
            EXPECT_NEAR(rings[first].start - cast, 0.5f * static_cast<float>(r), 1.0f / 60.0f + 1e-4f);
            for (float degrees : c.ring) {
                const float wanted = turn * static_cast<float>(r + 1) + degrees;
                int found = 0;
                for (int i = 0; i < c.countSaw; ++i) {
                    const Flight& f = rings[first + static_cast<std::size_t>(i)];
                    // Degrees stops at 180, so the difference is wrapped: a saw wanted at 244.77
                    // reads as -115.23, which is 360 away and wraps to 0. The angle is taken from
                    // the position itself, so it holds only with the hero at the origin.
                    found += std::abs(std::remainder(Degrees(f.farthest) - wanted, 360.0f)) < 1.5f ? 1 : 0;
                }
                EXPECT_EQ(found, 1) << "a saw at " << wanted << " degrees";
            }
            for (int i = 0; i < c.countSaw; ++i) {
                const Flight& f = rings[first + static_cast<std::size_t>(i)];
                EXPECT_NEAR(f.farthest.magnitude(), Sawber_Skill::kRadius, 0.11f);
                EXPECT_NEAR(f.start, rings[first].start, 1e-5f);
                EXPECT_TRUE(f.back);
            }
        }
        for (const Flight& f : rings) EXPECT_EQ(f.saw->transform().localScale(), Vector3::one);
        EXPECT_FALSE(skill->IsSkilling());
    }
}

TEST_F(SawberTest, AfterARevivalTheSideSawsAndTheDrillCutAgainOnceEach) {
    HitRecorder& both = Enemy(kBehind);
    HitRecorder& ahead = Enemy(kInDrill);
    GameObject& hero = MakeSawber();
    Frames(1);
    GamePlay_Data::AddTalent(TalentID::drillSawber);
    auto* intake = hero.GetComponent<Hero_TakeDamage>();
    auto* reborn = hero.GetComponent<Hero_Reborn>();
    ASSERT_TRUE(intake && reborn);
    // The first round is a life without a death, a measure for the next two. A cutting loop left
    // over from an earlier life would add to the count of a pass or break its step.
    for (int life = 0; life < 3; ++life) {
        SCOPED_TRACE(life);
        Frames(1);
        both.hits.clear();
        ahead.hits.clear();
        Seconds(1.0f);
        // One running copy of each: a pass of two side cuts every 0.2 s, a drill cut every 0.1 s.
        ExpectEvery<Sawber_Attack>(both, Sawber_Attack::kSideStep, 2, HeroDamage());
        // No ratio is applied: the side saws have no talent here and the drill is at level 1, so
        // their table ratios have to come to 1.
        ExpectEvery<Drill_Sawber_Attack>(ahead, Drill_Sawber_Attack::kStep, 1, HeroDamage());

        Damager lethal{.damage = 1e6f};
        intake->TakeDamage(&lethal);
        ASSERT_FALSE(hero.activeSelf());
        both.hits.clear();
        ahead.hits.clear();
        Seconds(0.5f);
        EXPECT_TRUE(both.Of<Sawber_Attack>().empty() && ahead.Of<Drill_Sawber_Attack>().empty()) << "nothing cuts while he is down";
        reborn->Reborn();
        ASSERT_TRUE(hero.activeSelf());
    }
}

TEST_F(SawberTest, TheCompanionThrowsAndCutsWithoutTheDrillOrTheSkill) {
    LogCapture log;
    // MakeHero builds from the table's source; the companion comes from sourceAuto, so he is made
    // by hand in the same order: the table first, then InitObject.
    table = ResourcesData::GetHeroDatabase(HeroID::hero9);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->heroName, "Sawber");
    HitRecorder& near = Enemy({0.6f, 0.0f, 0});
    GameObject& companion = Instantiate(table->sourceAuto.Get());
    companion.GetComponent<Hero_Data>()->database = table;
    companion.GetComponent<ObjectInit>()->InitObject();
    Seconds(1.0f);
    EXPECT_GE(near.From<Sawber_Attack>(), 3);
    // Inactive children are searched too, so a drill that is merely switched off would be found.
    EXPECT_FALSE(companion.GetComponentInChildren<Drill_Sawber_Attack>(true));
    EXPECT_FALSE(companion.GetComponent<Sawber_Skill>());
    for (const LogRecord& r : log.records()) EXPECT_NE(r.level, LogLevel::Error) << r.text;
}

}  // namespace
