// The player's Kanika as the content builds her, from her own table: her lasers reach what comes
// near, her skill brings out the ring of balls, and nothing in her build is missing.
#include <gtest/gtest.h>

#include "arsenal/heroes/kanika/Kanika_Attack.h"
#include "arsenal/heroes/kanika/Kanika_Skill.h"
#include "arsenal/heroes/kanika/Kanika_VortexLaser_Attack.h"
#include "arsenal/heroes/kanika/RollBallLaser.h"
#include "arsenal/support/ArsenalFixture.h"
#include "battle/camera/CameraManager.h"
#include "battle/run/GamePlay_Data.h"
#include "content/battle/BattleContent.h"
#include "core/pools/PoolingManager.h"
#include "core/support/StateFixture.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/TableAssets.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;
using arsenaltest::HitRecorder;

// Sets the scene from the resource table and the registered battle templates instead of figures
// typed into the test, so a table row that leads to a wrong or incomplete hero can show up here.
class KanikaContentTest : public statetest::StateFixture {
protected:
    KanikaContentTest() {
        if (auto read = TableAssets::Read<ResourcesData>("ResourcesData")) Resources::Add("ResourcesData", std::move(*read));
        // Templates are shared static state, so they are cleared before the content registers its
        // own, and again in the destructor so that the next test starts without them.
        Templates::Clear();
        content::RegisterBattleContent();
        GameObject::Create("Pools").AddComponent<PoolingManager>();
        GameObject& view = GameObject::Create("Camera");
        view.AddComponent<Camera>({.orthographicSize = 5});
        view.AddComponent<CameraManager>({.id = "main"});
        GameObject::Create("Run").AddComponent<GamePlay_Data>();
    }
    ~KanikaContentTest() override { Templates::Clear(); }

    Runtime rt;
};

TEST_F(KanikaContentTest, TheTemplatesArmKanikaAndHerCompanionAndHerSkillBringsOutTheRing) {
    // The capture opens before the first lookup, so the check at the end covers building,
    // fighting, the skill and the companion alike.
    LogCapture log;
    HeroDatabase* table = ResourcesData::GetHeroDatabase(HeroID::hero8);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->heroName, "Kanika");
    GameObject& enemy = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
    enemy.transform().SetPosition({3.0f, 0.0f, 0});
    enemy.AddComponent<CircleCollider2D>({.radius = 0.3f});
    enemy.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
    HitRecorder& hits = enemy.AddComponent<HitRecorder>();

    GameObject& hero = Instantiate(table->source.Get());
    // The table goes in before InitObject, so that initialisation already finds her own row in
    // Hero_Data.
    hero.GetComponent<Hero_Data>()->database = table;
    hero.GetComponent<ObjectInit>()->InitObject();
    // At sixty steps a second this is two seconds, enough for a laser to reach an enemy three
    // units away.
    rt.Step(120);
    EXPECT_GE(hits.From<Kanika_Attack>(), 1);
    // Passing true searches inactive children too, so the weapon is found even if its object
    // sleeps until its talent is taken.
    EXPECT_TRUE(hero.GetComponentInChildren<Kanika_VortexLaser_Attack>(true));

    auto* skill = hero.GetComponent<Kanika_Skill>();
    ASSERT_TRUE(skill);
    skill->Action();
    rt.Step(60);
    EXPECT_TRUE(skill->IsSkilling());
    // The lookup finds a hidden ring as well; activeInHierarchy is what proves that the ring and
    // its parents are switched on.
    EXPECT_TRUE(hero.GetComponentInChildren<RollBallLaserSkill>(true)->gameObject().activeInHierarchy());

    GameObject& companion = Instantiate(table->sourceAuto.Get());
    EXPECT_TRUE(companion.GetComponentInChildren<Kanika_Attack>(true));
    for (const LogRecord& r : log.records()) {
        EXPECT_TRUE(r.level != LogLevel::Warning && r.level != LogLevel::Error) << r.text;
    }
}

}  // namespace
