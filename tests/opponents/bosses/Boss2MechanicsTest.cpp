/*
 * Steps complete bosses frame by frame to check cloning at half health, splitting on death, the
 * ice wall's contacts and lifetime, and the aura of the third boss. MakeBoss builds the common
 * body and a callback adds the part under test. The fixture publishes a spawn record whose boss
 * template decides what a clone is made from. Tests with a boss call InitObject before they change
 * its health or strike it, then step the engine so that the parts can react.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "battle/damage/Base_Shield.h"
#include "battle/damage/Blood.h"
#include "battle/damage/ObjectInit.h"
#include "battle/enemy/Enemy_Manager.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetup.h"
#include "core/tables/spawns/DataSpawnEnemies.h"
#include "engine/object/FindObjects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "opponents/bosses/Boss2_CastSkillDuplicate.h"
#include "opponents/bosses/Boss2_IceController.h"
#include "opponents/bosses/Boss2_Spilit.h"
#include "opponents/bosses/Boss3_CastSkillBooster.h"
#include "opponents/bosses/Boss_Controller.h"
#include "opponents/bosses/Boss_Data.h"
#include "opponents/bosses/Boss_TakeDamage.h"
#include "opponents/bosses/IceWallController.h"
#include "opponents/support/BossMoveFixture.h"

using namespace engine;

namespace {

// A boss with a health bar, the brain and the lifecycle hub; `extra` adds the part under test.
template <typename Extra>
GameObject& MakeBoss(const std::string& name, Extra extra) {
    // The boss is built inactive and switched on only at the end, so activation finds the
    // collider, health bar, children and the part under test already attached.
    auto& boss = GameObject::Create(name, {.layer = LayerMask::NameToLayer("Boss"), .active = false});
    boss.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
    boss.AddComponent<CircleCollider2D>({.radius = 0.5f});
    boss.AddComponent<Boss_Data>().healthy = 1000;
    boss.AddComponent<Base_Shield>();
    boss.AddComponent<Boss_TakeDamage>();
    boss.AddComponent<Enemy_Manager>();
    auto& skin = GameObject::Create("Skin", {.parent = &boss.transform()});
    skin.AddComponent<SkeletonAnimator>({.skeletonData = "moves_test", .animationName = "idle"});
    auto& bar = GameObject::Create("Bar", {.parent = &boss.transform(), .rect = true});
    auto& fill = GameObject::Create("Fill", {.parent = &bar.transform(), .rect = true});
    bar.AddComponent<Blood>({.hpBar = &fill.AddComponent<ui::Image>()});
    boss.AddComponent<bosstest::Counted>();
    // The callback runs before Boss_Controller and ObjectInit are added, so it can set up its own
    // parts but cannot fetch those two from the boss.
    extra(boss);
    boss.AddComponent<Boss_Controller>();
    boss.AddComponent<ObjectInit>();
    boss.SetActive(true);
    return boss;
}

class Boss2MechanicsTest : public bosstest::BossMoveFixture {
protected:
    Boss2MechanicsTest() {
        GameSetup::stageSelected = 1;
        record.bosses = {NamedTemplate("Cloning")};
        ResourcesData registry;
        // The registry holds a pointer to the record, not a copy, so a test can replace
        // record.bosses later and the next clone follows the new entry.
        registry.dataSpawnEnemies = {&record};
        engine::Resources::Add("ResourcesData", std::move(registry));
        engine::Templates::Register("Cloning", []() -> GameObject& {
            return MakeBoss("Cloning", [](GameObject& o) {
                auto& smoke = GameObject::Create("Smoke", {.parent = &o.transform()});
                o.AddComponent<Boss2_CastSkillDuplicate>().blackSmoke = &smoke;
            });
        });
    }
    static Boss_Data& Data(GameObject& boss) { return *boss.GetComponent<Boss_Data>(); }
    // Writes the health directly as a share of maxHp, without going through Boss_TakeDamage, so a
    // test can stop just above or exactly on a threshold.
    static void SetFill(GameObject& boss, float fill) { Data(boss).SetHpCurrent(Data(boss).maxHp * fill); }

    DataSpawnEnemies record;
};

TEST_F(Boss2MechanicsTest, TheCloneComesOnceAtHalfHealthWhereTheBossStandsAndNeverFromAClone) {
    GameObject* boss = PoolingManager::GetObjectPooled(engine::Templates::Get("Cloning"), {3, 2, 0});
    boss->GetComponent<ObjectInit>()->InitObject();
    rt.Step(3);
    EXPECT_FALSE(boss->transform().Find("Smoke")->gameObject().activeSelf());
    // The threshold includes its own value: three frames at 0.5001 bring no clone, while a single
    // frame at 0.5 does.
    SetFill(*boss, 0.5001f);
    rt.Step(3);
    EXPECT_EQ(Count("Cloning"), 1);
    SetFill(*boss, 0.5f);
    rt.Step(1);
    ASSERT_EQ(Count("Cloning"), 2);

    GameObject* clone = nullptr;
    // Boss and clone come from the same template and both carry this component, so the clone is
    // found as the one that is not the original.
    for (auto* d : engine::FindObjectsOfType<Boss2_CastSkillDuplicate>()) {
        if (&d->gameObject() != boss) clone = &d->gameObject();
    }
    ASSERT_NE(clone, nullptr);
    auto& duplicate = *clone->GetComponent<Boss2_CastSkillDuplicate>();
    EXPECT_TRUE(duplicate.isClone);
    EXPECT_EQ(At(*clone), Vector3(3, 2, 0));
    EXPECT_TRUE(clone->GetComponent<Boss_Controller>()->isLast);
    // The template gives healthy 1000, so 5000 shows that cloning sets the value itself.
    EXPECT_FLOAT_EQ(Data(*clone).healthy, 5000.0f);
    EXPECT_TRUE(Data(*clone).isLife());
    EXPECT_TRUE(std::any_of(spawner->enemiesActivate.begin(), spawner->enemiesActivate.end(), [clone](const auto& e) { return e.Get() == clone; }))
        << "the wave waits for the clone too";
    // The clone first hides behind its smoke. It must be visible again after another 120 frames,
    // which is two seconds at 60 frames a second.
    rt.Step(2);
    EXPECT_TRUE(clone->transform().Find("Smoke")->gameObject().activeSelf());
    EXPECT_FALSE(clone->GetComponent<Boss_Controller>()->IsVisible());
    rt.Step(60 * 2);
    EXPECT_TRUE(clone->GetComponent<Boss_Controller>()->IsVisible());

    // Neither the clone at half health nor the boss further down calls another.
    SetFill(*clone, 0.4f);
    SetFill(*boss, 0.2f);
    rt.Step(5);
    EXPECT_EQ(Count("Cloning"), 2);
}

TEST_F(Boss2MechanicsTest, ACloneOfABossThatCannotCloneIsLoggedAndFightsOn) {
    // Only the record changes. The boss still comes from the Cloning template, so it tries to make
    // its clone from a template that lacks the cloning part.
    record.bosses = {NamedTemplate("Plain")};
    engine::Templates::Register("Plain", []() -> GameObject& { return MakeBoss("Plain", [](GameObject&) {}); });
    GameObject* boss = PoolingManager::GetObjectPooled(engine::Templates::Get("Cloning"), {0, 4, 0});
    boss->GetComponent<ObjectInit>()->InitObject();
    // The capture must exist before the health drops, because the message is logged during the
    // next frame.
    LogCapture log;
    SetFill(*boss, 0.3f);
    rt.Step(1);
    EXPECT_EQ(Count("Plain"), 1);
    EXPECT_TRUE(log.Contains("cannot clone"));
    // The failed attempt must not leave the clone mark on the original boss.
    EXPECT_FALSE(boss->GetComponent<Boss2_CastSkillDuplicate>()->isClone);
}

TEST_F(Boss2MechanicsTest, ASplitHandsItsPlaceAsLastBossToItsSuccessorAtTheDeathEvent) {
    engine::Templates::Register("Successor", []() -> GameObject& { return MakeBoss("Successor", [](GameObject&) {}); });
    for (bool last : {true, false}) {
        SCOPED_TRACE(last);
        // The list is static and outlives a round, so it is emptied to keep the first round's
        // objects out of the second.
        bosstest::Counted::handedOut.clear();
        GameObject& boss = MakeBoss("Splitting", [](GameObject& o) {
            auto& split = o.AddComponent<Boss2_Spilit>();
            split.enemySource = engine::Templates::Get("Successor");
            split.stateDie = "die";
        });
        boss.transform().SetPosition({-2, 1, 0});
        boss.GetComponent<ObjectInit>()->InitObject();
        boss.GetComponent<Boss_Controller>()->isLast = last;
        Damager lethal{.damage = 1e9f};
        boss.GetComponent<Boss_TakeDamage>()->TakeDamage(&lethal);
        // The successor is absent after 28 frames and present after 32, so it comes from an event
        // about half a second into the death animation and not from the blow itself.
        rt.Step(28);
        EXPECT_EQ(Count("Successor"), 0);
        rt.Step(4);
        ASSERT_EQ(Count("Successor"), 1);
        Boss_Controller* next = nullptr;
        // The dying boss still has a controller of its own, so the successor is picked by name.
        for (auto* c : engine::FindObjectsOfType<Boss_Controller>()) {
            if (c->gameObject().name == "Successor") next = c;
        }
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->isLast, last);
        EXPECT_EQ(At(next->gameObject()), Vector3(-2, 1, 0));
        EXPECT_TRUE(boss.activeSelf()) << "the dying form still plays its death";
        rt.Step(40);
        EXPECT_FALSE(boss.activeSelf());
        // Takes this round's successor out of play before the next round builds another pair.
        next->gameObject().SetActive(false);
    }
}

TEST_F(Boss2MechanicsTest, EachBlockHurtsOncePerNewContactAndAReusedWallStandsItsFullTime) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
    engine::Templates::Register("IceWall", []() -> GameObject& {
        auto& wall = GameObject::Create("IceWall");
        // The blocks are one unit wide and centred at x -1 and 1, so the left one spans -1.5 to
        // -0.5 and a hero at x -1 stays clear of the right one. Their lower edges are at y 2.5.
        for (float x : {-1.0f, 1.0f}) {
            auto& block = GameObject::Create("Block", {.parent = &wall.transform()});
            block.transform().SetLocalPosition({x, 3, 0});
            block.AddComponent<BoxCollider2D>({.size = {1, 1}});
            block.AddComponent<Boss2_IceController>({.layerTarget = LayerMask::GetMask("Hero")});
        }
        wall.AddComponent<IceWallController>({.timeLife = 2.0f, .explodeEffet = engine::Templates::Get("Shatter")});
        return wall;
    });
    CountedTemplate("Shatter");
    GameObject* wall = PoolingManager::GetObjectPooled(engine::Templates::Get("IceWall"), Vector3::zero);
    // Pressed against the left block: one hit however long it lasts, another after letting go.
    for (int contact = 0; contact < 2; ++contact) {
        hero->transform().SetPosition({-1, 1.5f, 0});
        // The velocity is set again each frame because the contact would otherwise stop the hero.
        // Unhindered, 20 frames at speed 4 would carry him 1.33 units, from y 1.5 to 2.83, so he
        // is sure to reach the edge at 2.5.
        for (int i = 0; i < 20; ++i) {
            heroBody->SetVelocity({0, 4});
            rt.Step(1);
        }
        heroBody->SetVelocity({0, 0});
        // Dropping back and stepping three frames ends the contact, so the next press counts as a
        // new one. Both presses take 46 frames, well within the wall's two seconds.
        hero->transform().SetPosition({-1, 0, 0});
        rt.Step(3);
    }
    EXPECT_EQ(hurt->hits, (std::vector<float>{1200.0f, 1200.0f}));
    rt.StepUntil([&] { return !wall->activeSelf(); }, 600);
    EXPECT_NEAR(Now(), 2.0f, 0.05f);
    EXPECT_EQ(Count("Shatter"), 2);

    const float again = Now();
    GameObject* reused = PoolingManager::GetObjectPooled(engine::Templates::Get("IceWall"), Vector3::zero);
    // The second lifetime must be measured on the same object: time left over from the first use
    // would make the wall vanish early.
    ASSERT_EQ(reused, wall);
    rt.StepUntil([&] { return !wall->activeSelf(); }, 600);
    EXPECT_NEAR(Now() - again, 2.0f, 0.05f);
}

TEST_F(Boss2MechanicsTest, TheThirdBossAuraShowsTenSecondsAndIsPostedOnce) {
    int posted = 0;
    EventDispatcher::AddEvent(EventID::BossNew3CastSkill, [&](const std::any&) { ++posted; });
    GameObject* aura = nullptr;
    // MakeBoss runs the callback before it returns, so the captured pointer is set by the time the
    // test uses it.
    GameObject& boss = MakeBoss("Boss3", [&aura](GameObject& o) {
        aura = &GameObject::Create("Aura", {.parent = &o.transform(), .active = false});
        o.AddComponent<Boss3_CastSkillBooster>().fx = aura;
    });
    boss.GetComponent<ObjectInit>()->InitObject();
    rt.Step(5);
    // The same kind of edge as for the clone: nothing happens at 0.31, and 0.3 itself triggers the
    // cast within one frame.
    SetFill(boss, 0.31f);
    rt.Step(5);
    EXPECT_EQ(posted, 0);
    EXPECT_FALSE(aura->activeSelf());
    SetFill(boss, 0.3f);
    rt.Step(1);
    const float cast = Now();
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(aura->activeSelf());
    // The cap of twelve seconds lies above the ten expected, so an aura that stays too long fails
    // the check on time instead of looping on.
    rt.StepUntil([&] { return !aura->activeSelf(); }, 60 * 12);
    EXPECT_NEAR(Now() - cast, 10.0f, 0.05f);
    // Losing more health after the aura has ended must neither post the event nor show the aura
    // again.
    SetFill(boss, 0.1f);
    rt.Step(30);
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(aura->activeSelf());
}

}  // namespace

namespace {

// A single blow crosses half health and zero together, so neither reaction may shut out the other.
// The boss is named Splitting, which makes the one Cloning counted its clone. Forty frames also
// cover the successor, which appears about thirty frames into the death.
TEST_F(Boss2MechanicsTest, ABossFelledFromFullHealthInOneBlowClonesAndStillSplits) {
    engine::Templates::Register("Successor", []() -> GameObject& { return MakeBoss("Successor", [](GameObject&) {}); });
    GameObject& boss = MakeBoss("Splitting", [](GameObject& o) {
        o.AddComponent<Boss2_CastSkillDuplicate>();
        auto& split = o.AddComponent<Boss2_Spilit>();
        split.enemySource = engine::Templates::Get("Successor");
        split.stateDie = "die";
    });
    boss.GetComponent<ObjectInit>()->InitObject();
    rt.Step(2);
    Damager lethal{.damage = 1e9f};
    boss.GetComponent<Boss_TakeDamage>()->TakeDamage(&lethal);
    rt.Step(40);
    EXPECT_EQ(Count("Cloning"), 1);
    EXPECT_EQ(Count("Successor"), 1);
}

}  // namespace
