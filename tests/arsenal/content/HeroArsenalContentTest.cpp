// The heroes as the content builds them, from their own tables: their weapons reach what comes
// near, their skills start, and nothing in their build is missing.
#include <gtest/gtest.h>

#include "arsenal/heroes/farious/FariousAttack.h"
#include "arsenal/heroes/farious/Farious_Skill.h"
#include "arsenal/heroes/kanika/Kanika_Attack.h"
#include "arsenal/heroes/kanika/Kanika_Skill.h"
#include "arsenal/heroes/kanika/Kanika_VortexLaser_Attack.h"
#include "arsenal/heroes/kanika/RollBallLaser.h"
#include "arsenal/support/ArsenalFixture.h"
#include "battle/camera/CameraManager.h"
#include "battle/run/GamePlay_Data.h"
#include "content/battle/BattleContent.h"
#include "core/pools/PoolingManager.h"
#include "core/support/GameRegistry.h"
#include "core/support/StateFixture.h"
#include "core/tables/HeroDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;
using arsenaltest::HitRecorder;

// Registers the real battle content, builds a hero from its table and lets it face a recording
// target, then uses the skill and looks at what it brought out. Each test opens its log capture
// before it touches a table and checks it last, so a complaint at any point from build to skill
// fails it. The target is placed before the hero, and the hero goes through Hero() so that its
// table is set before it is initialised. Companions are only built and searched, not stepped.
class HeroArsenalContentTest : public statetest::StateFixture {
protected:
    // The templates are shared by the whole process, so they are emptied before the content is
    // registered. The pools, the camera and the run follow, and must be there before a hero is
    // built.
    HeroArsenalContentTest() {
        statetest::UseGameRegistry();
        Templates::Clear();
        content::RegisterBattleContent();
        GameObject::Create("Pools").AddComponent<PoolingManager>();
        GameObject& view = GameObject::Create("Camera");
        view.AddComponent<Camera>({.orthographicSize = 5});
        view.AddComponent<CameraManager>({.id = "main"});
        GameObject::Create("Run").AddComponent<GamePlay_Data>();
    }
    ~HeroArsenalContentTest() override { Templates::Clear(); }

    // Without gravity the target stays where it was put, on the enemy layer, and the returned
    // recorder tells which attack hit it.
    HitRecorder& Target(Vector3 at) {
        GameObject& enemy = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
        enemy.transform().SetPosition(at);
        enemy.AddComponent<CircleCollider2D>({.radius = 0.3f});
        enemy.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        return enemy.AddComponent<HitRecorder>();
    }
    // The table is assigned between building and InitObject; keep that order. The hero holds a
    // pointer to the table, so the table must outlive it.
    GameObject& Hero(HeroDatabase& table) {
        GameObject& hero = Instantiate(table.source.Get());
        hero.GetComponent<Hero_Data>()->database = &table;
        hero.GetComponent<ObjectInit>()->InitObject();
        return hero;
    }
    // Reports every warning and error with its text instead of stopping at the first; lower levels
    // pass.
    static void NoComplaint(const LogCapture& log) {
        for (const LogRecord& r : log.records()) {
            EXPECT_TRUE(r.level != LogLevel::Warning && r.level != LogLevel::Error) << r.text;
        }
    }

    // Being a member, it exists before the constructor's body creates any object, and it outlasts
    // the destructor's body that clears the templates.
    Runtime rt;
};

TEST_F(HeroArsenalContentTest, TheTemplatesArmKanikaAndHerCompanionAndHerSkillBringsOutTheRing) {
    LogCapture log;
    HeroDatabase* table = ResourcesData::GetHeroDatabase(HeroID::hero8);
    ASSERT_TRUE(table);
    // Ties the id to the hero meant here, so a table put under another id stops the test before
    // its weapons are judged.
    ASSERT_EQ(table->heroName, "Kanika");
    HitRecorder& hits = Target({3.0f, 0.0f, 0});
    GameObject& hero = Hero(*table);
    rt.Step(120);
    EXPECT_GE(hits.From<Kanika_Attack>(), 1);
    // The `true` also finds inactive objects: the weapon has to be part of her, whether or not it
    // is switched on yet.
    EXPECT_TRUE(hero.GetComponentInChildren<Kanika_VortexLaser_Attack>(true));

    auto* skill = hero.GetComponent<Kanika_Skill>();
    ASSERT_TRUE(skill);
    skill->Action();
    rt.Step(60);
    EXPECT_TRUE(skill->IsSkilling());
    // Being part of the build is not enough for the ring: its object and all its parents must be
    // switched on while the skill runs.
    EXPECT_TRUE(hero.GetComponentInChildren<RollBallLaserSkill>(true)->gameObject().activeInHierarchy());

    GameObject& companion = Instantiate(table->sourceAuto.Get());
    EXPECT_TRUE(companion.GetComponentInChildren<Kanika_Attack>(true));
    NoComplaint(log);
}

TEST_F(HeroArsenalContentTest, TheTemplatesArmFariousAndHisSkillOpensAGate) {
    LogCapture log;
    HeroDatabase* table = ResourcesData::GetHeroDatabase(HeroID::hero6);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->heroName, "Farious");
    // The target is 5 units away, so the weapon has to reach farther than Kanika's needs to in her
    // test.
    HitRecorder& hits = Target({0.0f, 5.0f, 0});
    GameObject& hero = Hero(*table);
    rt.Step(120);
    EXPECT_GE(hits.From<FariousAttack>(), 1);

    auto* skill = hero.GetComponent<Farious_Skill>();
    ASSERT_TRUE(skill);
    skill->Action();
    // 40 frames are two thirds of a second: the gate must be open by then, with the skill still
    // going.
    rt.Step(40);
    EXPECT_TRUE(skill->IsSkilling());
    ASSERT_TRUE(skill->portalOpen);
    EXPECT_EQ(skill->portalOpen->name, "FariousPortalGate");
    GameObject& companion = Instantiate(table->sourceAuto.Get());
    EXPECT_TRUE(companion.GetComponentInChildren<FariousAttack>(true));
    NoComplaint(log);
}

}  // namespace
