/*
 * Checks a bow hero's basic attack and his skill, during which a gate shoots in his place. The
 * fixture fills in the talent and hero tables and registers the templates; MakeFarious then builds
 * the hero from them and hands him to Begin. Tests let time pass and read the results from the
 * attack's own figures, the goals of arrows in flight and the hits that dummies record. Dummies
 * are placed around the origin, so their positions double as distances and directions from the
 * hero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "arsenal/heroes/farious/FariousAttack.h"
#include "arsenal/heroes/farious/Farious_Portal_Skill_Attack.h"
#include "arsenal/heroes/farious/Farious_Skill.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "content/battle/FariousTemplates.h"
#include "content/battle/HeroTemplates.h"
#include "content/battle/ProjectileTemplates.h"
#include "core/tables/heroes/FariousDatabase.h"
#include "core/tables/talents/FariousAttackDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/FindObjects.h"
#include "arsenal/support/ArsenalFixture.h"

namespace {

using namespace arsenaltest;

// Both component pointers stay null until MakeFarious has run, so a test has to call it before
// using the attack or the skill.
class FariousTest : public ArsenalFixture {
protected:
    FariousTest() {
        bow.talentID = TalentID::furiousAttack;
        // One arrow in the first entry and three in the others let a test compare a lone arrow
        // with a spread.
        bow.countArrows = {1, 3, 3, 3, 3, 3};
        AddTalentTable(bow);
        farious.heroID = HeroID::hero6;
        farious.data->damage = 100;
        farious.data->maxHp = 1000;
        farious.data->timeSkillCast = 1.0f;
        content::RegisterHeroTemplates();
        content::RegisterProjectileTemplates();
        content::RegisterFariousTemplates();
        MainCamera();
        Sounds({"raphen_skill"});
    }

    void MakeFarious() {
        GameObject& hero = HeroObject();
        GameObject& body = GameObject::Create("Body", {.parent = &hero.transform()});
        body.AddComponent<SkeletonAnimator>({.skeletonData = "hero_farious", .animationName = "idle"});
        // The arsenal is added once the body with its skeleton is in place and before Begin starts
        // the hero with his table.
        content::AddFariousArsenal(hero);
        Begin(hero, farious);
        attack = hero.GetComponentInChildren<FariousAttack>(true);
        skill = hero.GetComponent<Farious_Skill>();
    }
    // The heading of every arrow in flight, in degrees from up.
    static std::vector<float> Headings() {
        std::vector<float> out;
        for (Bullet* b : FindObjectsOfType<Bullet>()) {
            // The heading is taken from the arrow's place to its goal. With -x first and y second,
            // up is 0 and angles grow to the left: a goal at (-1, 0) from the arrow gives 90.
            const Vector3 d = b->GetComponent<PointerMovement>()->goal - b->transform().position();
            out.push_back(std::atan2(-d.x, d.y) * 180.0f / std::numbers::pi_v<float>);
        }
        return out;
    }

    FariousAttackDatabase bow;
    FariousDatabase farious;
    FariousAttack* attack = nullptr;
    Farious_Skill* skill = nullptr;
};

TEST_F(FariousTest, ReloadAndReachFollowTheTalentAndTheSkill) {
    MakeFarious();
    rt.Step();
    struct Case {
        int levels;
        float reload;
    } cases[] = {{0, 0.9f}, {5, 0.9f}, {6, 0.65f}};
    // Levels add up across the cases, so each one adds just the difference: none, then five, then
    // one more. The order of the cases has to stay ascending.
    int taken = 0;
    for (const Case& c : cases) {
        for (; taken < c.levels; ++taken) GamePlay_Data::AddTalent(TalentID::furiousAttack);
        EXPECT_FLOAT_EQ(attack->timeAttack(), c.reload) << c.levels;
    }
    EXPECT_FLOAT_EQ(attack->range(), 8.0f);
    // The table's damage of 100 leaves as a packet of 300 once all six levels are taken.
    EXPECT_FLOAT_EQ(attack->damager().damage, 300.0f);
    // The flag is set directly, without a cast, to show that the reach of 15 depends on it alone.
    skill->SetIsSkilling(true);
    EXPECT_FLOAT_EQ(attack->range(), 15.0f);
}

// The enemy straight above, at 6 and so within the reach of 8, makes 0 the expected heading. Any
// deviation is then the spread itself.
TEST_F(FariousTest, OneArrowFliesAlongTheArmAndExtrasSpreadAtMostAboutElevenDegrees) {
    Dummy({0, 6, 0});
    MakeFarious();
    Seconds(1.0f);
    std::vector<float> first = Headings();
    ASSERT_FALSE(first.empty());
    EXPECT_NEAR(first[0], 0.0f, 0.5f) << "along the arm, which faces the enemy";

    GamePlay_Data::AddTalent(TalentID::furiousAttack);
    GamePlay_Data::AddTalent(TalentID::furiousAttack);
    // Longer than the 0.9 s reload, so at least one volley leaves after the talents were added.
    Seconds(1.5f);
    const std::vector<float> all = Headings();
    ASSERT_GT(all.size(), first.size());
    // The widest arrow leans 0.2 sideways for each 1 forward, and atan(0.2) is about 11.3 degrees.
    // With the margin, the limit is about 11.9.
    for (float h : all) EXPECT_LE(std::fabs(h), std::atan(0.2f) * 180.0f / std::numbers::pi_v<float> + 0.6f);
}

TEST_F(FariousTest, InTheSkillOnlyTheGateShootsTheNearestWithoutCritsOrAlongItsRightAxis) {
    MakeFarious();
    Seconds(0.5f);
    skill->Action();
    EXPECT_EQ(Played("raphen_skill"), 1);
    Seconds(0.45f);
    ASSERT_TRUE(skill->IsSkilling());
    auto* gate = skill->portalOpen->GetComponent<Farious_Portal_Skill_Attack>();
    ASSERT_TRUE(gate) << "the gate opened at the animation's event";
    ASSERT_TRUE(gate->isActive);
    // No enemy: along its right axis.
    for (Bullet* b : FindObjectsOfType<Bullet>()) {
        // Here the angle is measured from +x, unlike in Headings, so 0 means along the gate's
        // right axis.
        const Vector3 d = b->GetComponent<PointerMovement>()->goal - b->transform().position();
        EXPECT_NEAR(std::atan2(d.y, d.x), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(b->damager.damage, gate->damage);
    }
    // The two stand on opposite sides, so an arrow sent to the near one cannot run on into the far
    // one and spoil the count of 0.
    HitRecorder& near = Dummy({4, 0, 0});
    HitRecorder& far = Dummy({-7, 0, 0});
    // Changes the crit state of the hero's own attack. The hits below must still carry exactly the
    // gate's damage.
    attack->_checkCrit = 5;
    Seconds(0.6f);
    const auto hits = near.Of<Farious_Portal_Skill_Attack>();
    ASSERT_GE(hits.size(), 1u);
    for (const auto& h : hits) EXPECT_FLOAT_EQ(h.damage, gate->damage) << "a fixed packet";
    EXPECT_EQ(far.From<Farious_Portal_Skill_Attack>(), 0) << "the nearest only";
    // At 4 and 7 both dummies are well within the skill's reach of 15, so the zero means he holds
    // back and not that he lacks a target.
    EXPECT_EQ(near.From<FariousAttack>() + far.From<FariousAttack>(), 0) << "the hero holds his arrows";

    Seconds(1.0f);
    EXPECT_FALSE(skill->IsSkilling());
    // The gate is switched off and not destroyed, which is why its pointer can still be read here
    // and compared after the next cast.
    EXPECT_FALSE(gate->gameObject().activeSelf()) << "back to its pool";
    GameObject* first = skill->portalOpen.Get();
    skill->Action();
    Seconds(0.45f);
    EXPECT_EQ(skill->portalOpen.Get(), first) << "the pool hands out the same gate again";
    EXPECT_TRUE(first->activeSelf());
}

}  // namespace
