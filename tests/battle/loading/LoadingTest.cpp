/*
 * Checks how the run brings its hero, drone and companions into play and how the skill buttons
 * follow them. The fixture registers templates for two heroes, a companion and a drone, lists them
 * in the tables and builds the two buttons; Load then creates the loader, and Hero returns whoever
 * it has in play. Tests change the hero, use up a skill or kill a companion and step time to see
 * what survives. Selections have to be made before Load, which acts on them.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "battle/allies/HeroAutoReborner.h"
#include "battle/allies/HeroAuto_Destroyed.h"
#include "battle/allies/Hero_Auto.h"
#include "battle/hero/HeroFixture.h"
#include "battle/hero/Hero_Skill.h"
#include "battle/hero/Knot_Body.h"
#include "battle/hero/Knot_Head.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/loading/GamePlay_LoadHeroesTeam.h"
#include "battle/loading/SkillLoader.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/DroneDatabase.h"
#include "engine/object/FindObjects.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace {

using namespace herotest;

// Counts the casts that really reach the hero's skill, then lets the normal action run so that the
// button's flow is unchanged.
class CountingSkill : public Hero_Skill {
public:
    int casts = 0;
    void Action() override {
        ++casts;
        Hero_Skill::Action();
    }
};

// What the hero's weapons would hear of the run's talents.
class TalentEar : public Behaviour {
public:
    std::vector<TalentID> heard;
    void Start() override {
        EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& a) {
            // The pointer form of any_cast gives null for another payload type, so such an event
            // is ignored instead of throwing.
            if (const auto* id = std::any_cast<TalentID>(&a)) heard.push_back(*id);
        });
    }
};

// Adds to the hero fixture what a loader needs. It does not call MakeHero: the heroes come from
// the templates, so the fixture's heroData, motor and similar pointers stay null here.
class LoadingTest : public HeroFixture {
protected:
    LoadingTest() {
        for (const char* name : {"HeroOne", "HeroTwo"}) {
            // The factory captures the name by value, since it runs long after this loop has
            // ended.
            Templates::Register(name, [name]() -> GameObject& {
                GameObject& o = GameObject::Create(name);
                AddHeroParts(o);
                o.AddComponent<CountingSkill>();
                o.AddComponent<Knot_Head>();
                o.AddComponent<TalentEar>();
                return o;
            });
        }
        Templates::Register("Marker", []() -> GameObject& {
            GameObject& o = GameObject::Create("Marker");
            o.AddComponent<HeroAutoReborner>();
            return o;
        });
        Templates::Register("Companion", []() -> GameObject& {
            GameObject& o = GameObject::Create("Companion");
            o.AddComponent<Hero_Data>();
            o.AddComponent<Base_Shield>();
            o.AddComponent<Base_TakeDamage>();
            o.AddComponent<Hero_Auto>();
            o.AddComponent<ObjectInit>();
            // Marker is looked up when a companion is built, not when this template is registered.
            o.AddComponent<HeroAuto_Destroyed>({.rebornerSource = Templates::Get("Marker")});
            return o;
        });
        Templates::Register("Drone", []() -> GameObject& {
            GameObject& o = GameObject::Create("Drone");
            o.AddComponent<Base_Data>({.healthy = 50});
            o.AddComponent<ObjectInit>();
            return o;
        });
        table.source = NamedTemplate("HeroOne");
        table.mainSkillIcon = "icon_skill_one";
        // One charge with a 10 s recharge, against two charges for the second hero, lets a test
        // tell from the button whose skill it holds.
        table.data->maxSkill = 1;
        table.data->timeLoadSkill = 10.0f;
        second.heroID = HeroID::hero2;
        second.source = NamedTemplate("HeroTwo");
        second.sourceAuto = NamedTemplate("Companion");
        second.data->maxHp = 300;
        second.data->maxSkill = 2;
        drone.droneID = DroneID::craze;
        drone.source = NamedTemplate("Drone");
        registry.heroDatabases.push_back(&second);
        registry.droneDatabases.push_back(&drone);
        // The second hero and the drone were added after the base constructor had published, so
        // the registry is published again.
        Publish();
        GameDatas::SetHeroSelected(HeroID::hero1);

        GameObject& heroButton = GameObject::Create("HeroButton", {.rect = true});
        GameObject& droneButton = GameObject::Create("DroneButton", {.rect = true});
        hint = &GameObject::Create("DroneHint", {.rect = true});
        heroSkill = &MakeButton(heroButton);
        droneSkill = &MakeButton(droneButton);
    }

    SkillLoader& MakeButton(GameObject& o) {
        // Makes the button's images as children of the button object, which is why it captures
        // that object.
        auto image = [&o](const char* name) -> ui::Image& {
            return GameObject::Create(name, {.parent = &o.transform(), .rect = true}).AddComponent<ui::Image>();
        };
        return o.AddComponent<SkillLoader>({
            .loader = &image("Loader"),
            .icon = &image("Icon"),
            .iconGray = &image("Gray"),
            .quantityObj = &GameObject::Create("Counter", {.parent = &o.transform(), .rect = true}),
        });
    }
    // The first hero is in play as soon as this returns; tests call Hero without a step in
    // between.
    GamePlay_LoadCharacter& Load() {
        return GameObject::Create("Loader").AddComponent<GamePlay_LoadCharacter>(
            {.heroSkillLoader = heroSkill, .droneSkillLoader = droneSkill, .droneSkillHint = hint});
    }
    GameObject& Hero() { return *GamePlay_LoadCharacter::Hero(); }

    HeroDatabase second;
    DroneDatabase drone;
    SkillLoader* heroSkill = nullptr;
    SkillLoader* droneSkill = nullptr;
    GameObject* hint = nullptr;
};

TEST_F(LoadingTest, OnlyTheFirstHeroStartsLeftOfTheCentreAndWalksIn) {
    Load();
    GameObject& first = Hero();
    EXPECT_EQ(first.transform().position(), Vector3(-4, 0, 0));
    EXPECT_FLOAT_EQ(first.GetComponent<Hero_Data>()->hp, 1000);
    ASSERT_TRUE(first.GetComponent<Hero_Motor>()->moveToCenter);
    Seconds(0.5f);
    // The hero started 4 units from the centre, so any smaller distance shows that it is walking
    // in. It does not take the player's control while it does.
    EXPECT_LT(first.transform().position().magnitude(), 4.0f);
    EXPECT_FALSE(first.GetComponent<Hero_Motor>()->isControler);

    // A second hero replaces the first, which is left inactive, and does not get the walk-in.
    GamePlay_LoadCharacter::Instance->LoadHero(HeroID::hero2);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(Hero().GetComponent<Hero_Motor>()->moveToCenter);
}

TEST_F(LoadingTest, ChangingTheHeroKeepsThePlaceTheDroneTheTrainAndTheTalents) {
    GameDatas::SetDroneSelected(DroneID::craze);
    GamePlay_LoadCharacter& loader = Load();
    rt.Step(1);
    GameObject* droneObj = loader.drone.Get();
    // Fetched after one step and kept, so that the change of hero can be shown to leave the very
    // same object in play and not a fresh copy.
    ASSERT_NE(droneObj, nullptr);
    GameObject& car = GameObject::Create("Car");
    car.AddComponent<Knot_Body>();
    Hero().GetComponent<Knot_Head>()->AddKnot(car);
    // Added twice, to level 2. The new hero is told of the talent once and not once per level, and
    // the level stays at 2, so telling it does not count as another pick.
    GamePlay_Data::AddTalent(TalentID::sawBlade);
    GamePlay_Data::AddTalent(TalentID::sawBlade);
    Hero().transform().SetPosition({3, 1, 0});

    loader.ChangeHero(HeroID::hero2);
    // Lets the new hero's parts start and subscribe before what they heard is checked.
    rt.Step(2);
    GameObject& now = Hero();
    EXPECT_EQ(now.name, "HeroTwo");
    EXPECT_EQ(now.transform().position(), Vector3(3, 1, 0));
    EXPECT_FALSE(now.GetComponent<Hero_Motor>()->moveToCenter);
    EXPECT_EQ(loader.drone.Get(), droneObj);
    EXPECT_TRUE(droneObj->activeSelf());
    EXPECT_EQ(now.GetComponent<Knot_Head>()->countKnot(), 1);
    EXPECT_EQ(now.GetComponent<TalentEar>()->heard, std::vector<TalentID>{TalentID::sawBlade});
    EXPECT_EQ(GamePlay_Data::GetLevelTalent(TalentID::sawBlade), 2);
    EXPECT_EQ(heroSkill->max, 2) << "the button now casts the new hero's skill";
}

TEST_F(LoadingTest, ASingleChargeButtonHidesItsCounterAndRechargesOnScaledTime) {
    Load();
    auto* skill = Hero().GetComponent<CountingSkill>();
    GameObject& gray = heroSkill->iconGray->gameObject();
    // With a maximum of one charge there is nothing to count, so the counter is hidden.
    EXPECT_FALSE(heroSkill->quantityObj->activeSelf());
    EXPECT_EQ(heroSkill->Quantity(), 1);
    EXPECT_FALSE(gray.activeSelf());

    heroSkill->Select();
    // The second press finds no charge left and must not cast again.
    heroSkill->Select();
    EXPECT_EQ(skill->casts, 1);
    EXPECT_EQ(heroSkill->Quantity(), 0);
    EXPECT_TRUE(gray.activeSelf());

    Seconds(4);
    // The loader shows the share still to wait: after 4 of 10 seconds that is 0.6.
    EXPECT_NEAR(heroSkill->loader->fillAmount(), 0.6f, 0.02f);
    Time::SetTimeScale(0);
    // At time scale 0 twice the recharge time passes without effect.
    Seconds(20);
    EXPECT_EQ(heroSkill->Quantity(), 0) << "a paused game halts the recharge";
    // The time scale is global, so it is put back here for the rest of this test and for those
    // after it.
    Time::SetTimeScale(1);
    // Together with the 4 s before the pause this makes 9.9 s, just short of the recharge; the
    // next 0.2 s completes it.
    Seconds(5.9f);
    EXPECT_EQ(heroSkill->Quantity(), 0);
    Seconds(0.2f);
    EXPECT_EQ(heroSkill->Quantity(), 1);
    EXPECT_FALSE(gray.activeSelf());
}

TEST_F(LoadingTest, AFallenHeroCannotCast) {
    Load();
    auto* skill = Hero().GetComponent<CountingSkill>();
    Damager lethal{.damage = 5000};
    Hero().GetComponent<Hero_TakeDamage>()->TakeDamage(&lethal);
    heroSkill->Select();
    EXPECT_EQ(skill->casts, 0);
    // The press is refused before the charge is spent.
    EXPECT_EQ(heroSkill->Quantity(), 1);
}

TEST_F(LoadingTest, WithoutADroneOnlyLaterStagesShowTheHint) {
    // No drone is selected in either round, so its button stays hidden. The hint is absent on
    // stage 1 and shown on stage 2.
    for (const int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        GameSetup::stageSelected = stage;
        Load();
        EXPECT_FALSE(droneSkill->gameObject().activeSelf());
        EXPECT_EQ(hint->activeSelf(), stage > 1);
    }
    // The selected stage is static and would otherwise stay at 2 for later tests.
    GameSetup::stageSelected = 1;
}

// Starts with a hero in play and a team of one valid companion. The same hero is listed at places
// 3 and 9; the second is not on the ring and yields nobody.
class SupportTest : public LoadingTest {
protected:
    SupportTest() {
        GameDatas::SetHeroesTeam(HeroID::hero1, {{HeroID::hero2, 3}, {HeroID::hero2, 9}});
        // The hero is loaded before the team, whose companions take their places around it.
        Load();
        GameObject::Create("Team").AddComponent<GamePlay_LoadHeroesTeam>();
        rt.Step(1);
    }
    // Passing true includes inactive objects, so a fallen companion is found as well.
    static std::vector<Hero_Auto*> Companions() { return FindObjectsOfType<Hero_Auto>(true); }
};

TEST_F(SupportTest, ASlotThreeCompanionStandsAboveTheCentreAndKeepsItsPlaceByTheHero) {
    ASSERT_EQ(Companions().size(), 1u) << "a place off the ring is skipped";
    Hero_Auto& companion = *Companions().front();
    EXPECT_NEAR(companion.offset.x, 0.0f, 1e-5f);
    EXPECT_NEAR(companion.offset.y, 2.5f, 1e-5f);
    // Ends the walk-in, which would otherwise move the hero away from the place set next.
    Hero().GetComponent<Hero_Motor>()->moveToCenter = false;
    Hero().transform().SetPosition({5, -2, 0});
    Seconds(2);
    // The companion catches up to the hero's place plus its offset: (5, -2) + (0, 2.5) = (5, 0.5),
    // with a little play allowed in the following.
    EXPECT_NEAR(companion.transform().position().x, 5.0f, 0.11f);
    EXPECT_NEAR(companion.transform().position().y, 0.5f, 0.11f);
}

TEST_F(SupportTest, AFallenCompanionComesBackAtItsPlaceWithFullHealthSixteenSecondsLater) {
    Hero_Auto& companion = *Companions().front();
    // These references stay usable through the fall, because the companion is deactivated and
    // later switched on again, not destroyed.
    GameObject& body = companion.gameObject();
    auto* data = body.GetComponent<Hero_Data>();
    ASSERT_FLOAT_EQ(data->maxHp, 300);
    Damager lethal{.damage = 5000};
    body.GetComponent<Base_TakeDamage>()->TakeDamage(&lethal);
    EXPECT_FALSE(body.activeSelf());
    Hero().GetComponent<Hero_Motor>()->moveToCenter = false;
    // The hero moves while the companion is down, so the return is measured from where the hero is
    // then: (1, 1) + (0, 2.5) = (1, 3.5).
    Hero().transform().SetPosition({1, 1, 0});
    // 15.9 s is just short of the sixteen-second wait, and the 0.2 s after it passes the mark.
    Seconds(15.9f);
    EXPECT_FALSE(body.activeSelf());
    Seconds(0.2f);
    ASSERT_TRUE(body.activeSelf());
    EXPECT_FLOAT_EQ(data->hp, 300);
    EXPECT_NEAR(body.transform().position().x, 1.0f, 0.05f);
    EXPECT_NEAR(body.transform().position().y, 3.5f, 0.05f);
}

}  // namespace
