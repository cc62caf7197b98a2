// The player's Grove as the content builds him: ground spikes at his rhythm, the turrets of his
// talent, and the thorn vines of his skill that keep him from harm while they grow.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "arsenal/heroes/grove/Grove_Attack.h"
#include "arsenal/heroes/grove/Grove_Skill.h"
#include "arsenal/heroes/grove/Grove_TakeDamage.h"
#include "arsenal/heroes/grove/Turrent_Attack.h"
#include "arsenal/kit/GroundSpikes.h"
#include "arsenal/support/HeroContentFixture.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "core/tables/heroes/GroveDatabase.h"
#include "core/tables/talents/GroveTurrentDatabase.h"

namespace {

using namespace arsenaltest;

// Adds nothing of its own; the hero, the enemies and the clock come from the shared fixture.
class GroveTest : public HeroContentFixture {};

TEST_F(GroveTest, HeStrikesTheGroundAtHisRhythmWithNoEnemyAnywhere) {
    GameObject& hero = MakeHero(HeroID::hero5);
    auto* strike = hero.GetComponentInChildren<Grove_Attack>();
    ASSERT_TRUE(strike);
    EXPECT_FLOAT_EQ(strike->findTarget->Range, 4.0f);
    int bursts = 0;
    bool was = false;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Frames(1);
        const bool now = !FindObjectsOfType<GroundSpikes>().empty();
        // Counts a burst only on the frame where spikes appear after a frame without them, so one
        // that stays up for several frames counts once: none, some, some, none, some makes two.
        // Bursts that overlapped would be counted as one.
        bursts += now && !was ? 1 : 0;
        was = now;
    }
    EXPECT_GE(bursts, 3) << "a burst every timeLoad with nothing near";

    // Something inside the burst's reach (twice its size) is hit with the strike's packet.
    HitRecorder& near = Enemy({1.5f, 0.0f, 0});
    Seconds(2.0f);
    ASSERT_GE(near.From<Grove_Attack>(), 1);
    EXPECT_FLOAT_EQ(near.hits[0].damage, hero.GetComponent<Hero_Data>()->currentData->damage);

    GamePlay_Data::AddTalent(TalentID::groveAttack);
    // No frame runs between taking the talent and this check, so the longer range has to apply at
    // once.
    EXPECT_FLOAT_EQ(strike->findTarget->Range, 7.0f);
}

TEST_F(GroveTest, TurretsArePlantedOnePerFrameAtTheirPointsAndLiveTheirAppearanceAndLife) {
    // Beyond the ground spikes' reach (4), within the turrets' (5).
    HitRecorder& enemy = Enemy({0.0f, 4.6f, 0});
    GameObject& hero = MakeHero(HeroID::hero5);
    auto* turrets = hero.GetComponentInChildren<Turrent_Attack>();
    ASSERT_TRUE(turrets);
    EXPECT_FLOAT_EQ(turrets->timeAttack(), 10.0f);
    EXPECT_EQ(turrets->count, 3);
    EXPECT_FLOAT_EQ(turrets->ratioDamage, 0.4f);
    Seconds(3.0f);
    EXPECT_TRUE(FindObjectsOfType<Grove_Turrent_Attack>().empty()) << "nothing before the talent";

    const auto* table = Talent<GroveTurrentDatabase>(TalentID::groveTurrent);
    ASSERT_TRUE(table);
    // Level 5: three turrets.
    for (int level = 1; level <= 5; ++level) GamePlay_Data::AddTalent(TalentID::groveTurrent);
    ASSERT_EQ(turrets->count, 3);
    std::vector<std::size_t> planted;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        planted.push_back(FindObjectsOfType<Grove_Turrent_Attack>().size());
    }
    // One more each frame from the first planting on.
    const auto first = std::find(planted.begin(), planted.end(), 1u);
    ASSERT_NE(first, planted.end());
    // Makes sure that two more samples follow before they are read.
    ASSERT_LT(first + 2, planted.end());
    EXPECT_EQ(*(first + 1), 2u);
    EXPECT_EQ(*(first + 2), 3u);
    std::vector<Grove_Turrent_Attack*> standing = FindObjectsOfType<Grove_Turrent_Attack>();
    for (std::size_t i = 0; i < standing.size(); ++i) {
        const Vector3 point = turrets->listPosSpawnTurrents[i]->position();
        bool onAPoint = false;
        // A match with any standing turret will do, because the search need not return the turrets
        // in the order of their points.
        for (auto* t : standing) onAPoint |= Vector3::Distance(t->transform().position(), point) < 1e-4f;
        EXPECT_TRUE(onAPoint) << "planting point " << i;
        EXPECT_FLOAT_EQ(standing[i]->timeLife, table->timeLifes[4]);
    }

    // They shoot toward a point 20 units out, each with its one packet.
    Seconds(1.0f);
    std::vector<Bullet*> shots = FindObjectsOfType<Bullet>();
    ASSERT_FALSE(shots.empty());
    for (Bullet* b : shots) {
        // 20 units from some turret's muzzle (0.4 from its centre).
        const Vector3 goal = b->GetComponent<PointerMovement>()->goal;
        float nearest = 1e9f;
        // A shot does not tell which turret fired it, so the best match is taken. The goal is
        // measured from the muzzle: with the muzzle straight ahead it lies 20.4 from the centre,
        // an error of 0.4 that the 0.45 below allows.
        for (auto* t : standing) nearest = std::min(nearest, std::abs(Vector3::Distance(goal, t->transform().position()) - 20.0f));
        EXPECT_LT(nearest, 0.45f);
    }
    // Each planted copy that has the enemy in reach turns its own body toward it.
    int aiming = 0;
    for (auto* t : standing) {
        const engine::Transform* body = t->body.Get();
        ASSERT_TRUE(body) << "a planted copy keeps its body";
        // A turret without a target has no direction to check; the count afterwards makes sure
        // that at least one was really tested.
        if (!t->target) continue;
        ++aiming;
        Vector3 toward = enemy.transform().position() - body->position();
        toward.z = 0.0f;
        // Both are unit vectors, so a product above 0.99 means the body points within about eight
        // degrees of the enemy.
        EXPECT_GT(Vector3::Dot(body->up(), toward.normalized()), 0.99f);
    }
    EXPECT_GE(aiming, 1);
    Seconds(2.0f);
    const auto shot = enemy.Of<Turrent_Attack>();
    ASSERT_GE(shot.size(), 1u);
    const float packet = hero.GetComponent<Hero_Data>()->currentData->damage * table->ratioDamages[4];
    for (const auto& hit : shot) EXPECT_FLOAT_EQ(hit.damage, packet);

    // The appearance (0.4 s) plus the life in 0.1 s steps, then back to the pool.
    const float life = 0.4f + table->timeLifes[4];
    auto standingCount = [&] {
        int n = 0;
        // The pointers taken at planting stay usable here because a turret that is over is
        // switched off and kept by the pool, not destroyed.
        for (auto* t : standing) n += t->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    // Three seconds have passed since the planting loop, which itself ran at most 0.65 s past the
    // first turret. The first check therefore falls at least 0.15 s before their end, and the
    // second, 0.8 s later, at or after it.
    Seconds(life - 3.0f - 0.8f);
    EXPECT_EQ(standingCount(), 3);
    Seconds(0.8f);
    EXPECT_EQ(standingCount(), 0);
}

TEST_F(GroveTest, VinesHurtEveryTenthWithTheSkillRatioAndGuardHimOnlyOnceTheyGrow) {
    HitRecorder& onVines = Enemy({2.0f, 0.0f, 0});
    GameObject& hero = MakeHero(HeroID::hero5);
    auto* skill = hero.GetComponent<Grove_Skill>();
    auto* intake = hero.GetComponent<Grove_TakeDamage>();
    ASSERT_TRUE(skill && intake);
    Frames(1);
    // Casting to a reference throws if the hero's data is of another type, so a wrong table stops
    // the test here.
    const auto& stats = dynamic_cast<const GroveData&>(*hero.GetComponent<Hero_Data>()->currentData);
    Hero_Data& health = *hero.GetComponent<Hero_Data>();
    const float hp = health.hp;

    skill->Action();
    // Six frames are a tenth of a second, still inside the cast; the wait of 0.6 s further down
    // carries the test past its end.
    Frames(6);
    EXPECT_FALSE(skill->IsSkilling()) << "still casting";
    Damager blow{.damage = 10.0f};
    intake->TakeDamage(&blow);
    EXPECT_LT(health.hp, hp) << "hurt during the cast";
    const float afterCast = health.hp;

    Seconds(0.6f);
    ASSERT_TRUE(skill->IsSkilling());
    // The same blow that cost him health during the cast, so the vines are the only thing that
    // differs.
    intake->TakeDamage(&blow);
    EXPECT_FLOAT_EQ(health.hp, afterCast) << "the vines guard him";

    Seconds(skill->timeAction() + 0.5f);
    EXPECT_FALSE(skill->IsSkilling());
    const auto hits = onVines.Of<Grove_Skill>();
    // One hit per 0.1 s: a skill of 3 s would give 30. The margin covers the first and last ticks,
    // which may fall on either side of the skill's limits.
    EXPECT_NEAR(static_cast<float>(hits.size()), stats.timeMainSkill / 0.1f, 1.5f);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_FLOAT_EQ(hits[i].damage, skill->damager().damage);
        if (i > 0) {
            EXPECT_NEAR(hits[i].time - hits[i - 1].time, 0.1f, 1.0f / 60.0f + 1e-4f);
        }
    }
    // The qualified call runs the base class's version and skips any override, giving the packet
    // before the ratio; the skill's own version must be exactly that times ratioDamge.
    EXPECT_FLOAT_EQ(skill->damager().damage,
                    static_cast<Hero_Skill*>(skill)->Hero_Skill::damager().damage * stats.ratioDamge);
}

}  // namespace
