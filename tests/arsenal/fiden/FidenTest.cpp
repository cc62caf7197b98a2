/*
 * Runs Fiden's flame, fire strikes and meteor skill against recording enemies, using small tables
 * whose round numbers make the expected damage and timing easy to work out. The fixture fills the
 * tables and registers templates first; a test then places its enemies, calls MakeFiden and lets
 * time pass in seconds. Raising a talent in the middle of a test changes the weapons of the hero
 * already standing, so counts taken before and after are compared on the same recorders. The
 * flame, burn and skill pointers are null until MakeFiden has run, so nothing may read them
 * earlier.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arsenal/heroes/fiden/Burn_Attack.h"
#include "arsenal/heroes/fiden/FidenMetoer.h"
#include "arsenal/heroes/fiden/Fiden_Attack.h"
#include "arsenal/heroes/fiden/Fiden_Skill.h"
#include "battle/camera/CameraManager.h"
#include "battle/movement/PointerMovement.h"
#include "content/battle/FidenTemplates.h"
#include "core/tables/heroes/FidenDatabase.h"
#include "core/tables/talents/BurnFidenDatabase.h"
#include "core/tables/talents/FidenAttackDatabase.h"
#include "engine/object/FindObjects.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "arsenal/support/ArsenalFixture.h"

namespace {

using namespace arsenaltest;

// Left where a meteor lands, so a test can see where the rain fell.
class ImpactMark : public Behaviour {};

class FidenTest : public ArsenalFixture {
protected:
    FidenTest() {
        breath.talentID = TalentID::fidenAttack;
        // Long enough that no second breath falls inside a two-second window, so five hits can be
        // expected exactly. The skill test sees this same value drop to 1 and come back.
        breath.timeLoad = 10.0f;
        breath.sizeBurn = {2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f};
        strikes.talentID = TalentID::burnFiden;
        // With the hero's damage of 100 this makes a strike worth 50, the figure the fire strike
        // test expects.
        strikes.ratioDamage = 0.5f;
        strikes.countBurns = {2, 3, 4, 5, 6, 7};
        strikes.ranges = {1.0f, 1.0f, 1.2f, 1.2f, 1.4f, 1.6f};
        AddTalentTable(breath);
        AddTalentTable(strikes);
        fiden.heroID = HeroID::hero1;
        fiden.data->damage = 100;
        fiden.data->maxHp = 1000;
        fiden.data->damageMainSkill = CodeFloat(300.0f);
        // The time belongs to FidenData and not to the base type of data, hence the cast. It is
        // unchecked, so the table must really hold a FidenData.
        static_cast<FidenData&>(*fiden.data).timeMainSkill = 1.0f;

        content::RegisterFidenTemplates();
        Templates::Register("Impact", []() -> GameObject& {
            GameObject& o = GameObject::Create("Impact");
            o.AddComponent<ImpactMark>();
            return o;
        });
        Templates::Register("Meteor", []() -> GameObject& {
            GameObject& o = GameObject::Create("Meteor");
            o.AddComponent<PointerMovement>();
            // The impact template is looked up when this builder runs, not when it is registered.
            o.AddComponent<FidenMetoer>({.explosiveSource = Templates::Get("Impact"),
                                         .layerTarget = LayerMask::GetMask("Enemy")});
            return o;
        });

        GameObject& view = GameObject::Create("Camera");
        view.AddComponent<Camera>({.orthographicSize = 5});
        view.AddComponent<CameraManager>({.id = "main"});
    }

    // Fiden as the player has him, built by the content's own builders.
    void MakeFiden() {
        GameObject& hero = HeroObject();
        GameObject& tank = GameObject::Create("Tank", {.parent = &hero.transform()});
        content::AddFidenArsenal(hero, tank);
        // Set after the arsenal is built and before Begin starts the hero, so that the meteors he
        // casts leave marks that can be counted.
        hero.GetComponent<Fiden_Skill>()->rocketSource = Templates::Get("Meteor");
        Begin(hero, fiden);
        flame = hero.GetComponentInChildren<Fiden_Attack>();
        burn = hero.GetComponentInChildren<Burn_Attack>();
        skill = hero.GetComponent<Fiden_Skill>();
    }

    FidenAttackDatabase breath;
    BurnFidenDatabase strikes;
    FidenDatabase fiden;
    Fiden_Attack* flame = nullptr;
    Burn_Attack* burn = nullptr;
    Fiden_Skill* skill = nullptr;
};

TEST_F(FidenTest, TheFlameHitsEverythingInItsAreaFiveTimesAndGrowsWithItsTalent) {
    // The flame's area lies ahead of the hero, along the heading (up).
    HitRecorder& inside = Enemy({0.5f, 1.0f, 0});
    // Both near enemies are about 1.12 units from the origin, one on either side of the heading;
    // the third, 4 units ahead, is reached only once the flame has grown.
    HitRecorder& alsoInside = Enemy({-1.0f, 0.5f, 0});
    HitRecorder& beyond = Enemy({0, 4.0f, 0});
    MakeFiden();
    Seconds(2.0f);

    for (HitRecorder* target : {&inside, &alsoInside}) {
        ASSERT_EQ(target->From<Fiden_Attack>(), 5);
        for (std::size_t i = 1; i < target->hits.size(); ++i) {
            // Five hits leave four gaps to check. A hit can only land on a frame, so each gap may
            // be off by one frame of 1/60 s.
            EXPECT_NEAR(target->hits[i].time - target->hits[i - 1].time, 0.2f, 1.0f / 60.0f + 1e-4f);
        }
        EXPECT_FLOAT_EQ(target->hits[0].damage, 100.0f);
    }
    EXPECT_EQ(beyond.From<Fiden_Attack>(), 0) << "within reach of a breath but outside the flame";

    // The talent's first level doubles the area and ends the long cool-down at once.
    GamePlay_Data::AddTalent(TalentID::fidenAttack);
    EXPECT_FLOAT_EQ(flame->sizeBurn, 2.0f);
    Seconds(2.0f);
    EXPECT_EQ(beyond.From<Fiden_Attack>(), 5);
    // The recorder keeps counting across breaths: five hits from the first and five from the
    // second.
    EXPECT_EQ(inside.From<Fiden_Attack>(), 10);
}

TEST_F(FidenTest, FireStrikesFallEveryFourSecondsOnlyOnEnemiesOnScreenOnceTheTalentIsTaken) {
    // The camera's size of 5 is half the view's height, so half the width is 5 times the aspect: a
    // view half as wide as it is high gives 2.5. The enemies at x = -2 and 2 rely on this being
    // more than 2.
    const float halfWidth = 5.0f * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // Well apart, so that one strike reaches only the enemy it fell on; all of them out of the
    // breath's reach.
    HitRecorder* onScreen[] = {&Enemy({-2.0f, -4.0f, 0}), &Enemy({0, -4.0f, 0}), &Enemy({2.0f, -4.0f, 0})};
    HitRecorder& edge = Enemy({halfWidth, -1.0f, 0});
    HitRecorder& offScreen = Enemy({0, 7.0f, 0});
    MakeFiden();
    auto strikesTaken = [&] {
        int n = 0;
        for (HitRecorder* e : onScreen) n += e->From<Burn_Attack>();
        return n;
    };

    // Longer than the four-second reload, so a weapon that was merely loading would have struck by
    // now.
    Seconds(6.0f);
    EXPECT_EQ(strikesTaken(), 0) << "asleep before the talent";

    GamePlay_Data::AddTalent(TalentID::burnFiden);
    Seconds(0.5f);
    EXPECT_EQ(strikesTaken(), 2) << "a volley at once, two strikes at level 1";
    for (HitRecorder* e : onScreen) {
        EXPECT_LE(e->From<Burn_Attack>(), 1) << "never the same enemy twice in a volley";
        for (const auto& hit : e->hits) EXPECT_FLOAT_EQ(hit.damage, 50.0f);
    }
    Seconds(3.0f);
    EXPECT_EQ(strikesTaken(), 2) << "the next volley waits four seconds";
    // This brings the time since the talent to 4.5 s. The check before it came at 3.5 s, so the
    // second volley has to fall between the two.
    Seconds(1.0f);
    EXPECT_EQ(strikesTaken(), 4);

    // Level 2 allows five strikes, more than there are candidates, and ends the reload at once:
    // every enemy on screen takes one and nothing else does.
    GamePlay_Data::AddTalent(TalentID::burnFiden);
    Seconds(0.5f);
    EXPECT_EQ(strikesTaken(), 7);
    EXPECT_EQ(edge.From<Burn_Attack>(), 0) << "on the view's edge is off screen";
    EXPECT_EQ(offScreen.From<Burn_Attack>(), 0);
}

TEST_F(FidenTest, TheSkillRainsTwoMeteorsEveryFifthOfASecondAndSpeedsTheFlameTenfold) {
    HitRecorder& target = Enemy({3.0f, -3.0f, 0});
    MakeFiden();
    Seconds(0.5f);
    // Kept from before the cast, as the landing distances are measured from here.
    const Vector3 hero = heroData->transform().position();
    EXPECT_FLOAT_EQ(flame->timeAttack(), 10.0f);

    skill->Action();
    EXPECT_TRUE(skill->IsSkilling());
    EXPECT_FLOAT_EQ(flame->timeAttack(), 1.0f);
    std::vector<FidenMetoer*> falling = FindObjectsOfType<FidenMetoer>();
    ASSERT_EQ(falling.size(), 2u);
    for (FidenMetoer* meteor : falling) {
        const PointerMovement* mover = meteor->GetComponent<PointerMovement>();
        // No frame has run since the cast, so this is still the full starting offset: each meteor
        // begins 5 to the right of its goal and 10 above it.
        const Vector3 start = meteor->transform().position() - mover->goal;
        EXPECT_NEAR(start.x, 5.0f, 1e-4f);
        EXPECT_NEAR(start.y, 10.0f, 1e-4f);
    }
    // In flight for more than half a second: none has come back to its pool yet.
    Seconds(0.5f);
    // Volleys at 0, 0.2 and 0.4 s make three pairs. Had a meteor landed already, its copy could
    // have been used again and the count would be lower.
    EXPECT_EQ(PoolingManager::Instance->CopiesMade(Templates::Get("Meteor")), 6);

    Seconds(1.5f);
    EXPECT_FALSE(skill->IsSkilling());
    EXPECT_FLOAT_EQ(flame->timeAttack(), 10.0f);
    const std::vector<ImpactMark*> landed = FindObjectsOfType<ImpactMark>();
    // Volleys from 0 to 0.8 s give five pairs, ten marks. One more pair may still fall right at
    // the end of the one-second skill, which makes twelve.
    EXPECT_GE(landed.size(), 10u);
    EXPECT_LE(landed.size(), 12u);
    for (ImpactMark* mark : landed) {
        const Vector3 d = mark->transform().position() - hero;
        EXPECT_LE(std::sqrt(d.x * d.x + d.y * d.y), 8.0f + 1e-3f);
    }
    Seconds(2.0f);
    EXPECT_EQ(FindObjectsOfType<ImpactMark>().size(), landed.size()) << "the rain stops with the skill";
    for (const auto& hit : target.hits) {
        // The flame may have hit the same target, so only hits whose taker is the skill are held
        // to the skill's own damage.
        if (dynamic_cast<const Fiden_Skill*>(hit.taker)) EXPECT_FLOAT_EQ(hit.damage, 300.0f);
    }
}

}  // namespace
