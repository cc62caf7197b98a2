// The player's Fiden as the content builds him, from his own table: he breathes at what comes
// near, his skill rains meteors, he collects pickups and he has a figure that plays his states.
#include <gtest/gtest.h>

#include "arsenal/heroes/fiden/FidenMetoer.h"
#include "arsenal/heroes/fiden/Fiden_Attack.h"
#include "arsenal/heroes/fiden/Fiden_Skill.h"
#include "arsenal/support/ArsenalFixture.h"
#include "arsenal/talents/Magnet.h"
#include "battle/camera/CameraManager.h"
#include "battle/run/GamePlay_Data.h"
#include "content/battle/BattleContent.h"
#include "core/pools/PoolingManager.h"
#include "core/support/GameRegistry.h"
#include "core/support/StateFixture.h"
#include "core/tables/HeroDatabase.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Instantiate.h"
#include "engine/object/FindObjects.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;
using arsenaltest::HitRecorder;

class FidenContentTest : public statetest::StateFixture {
protected:
    FidenContentTest() {
        statetest::UseGameRegistry();
        // Cleared before the content registers, so no template from an earlier test stands in for
        // its own; clearing after the next call would wipe what it had just registered.
        Templates::Clear();
        content::RegisterBattleContent();
        GameObject::Create("Pools").AddComponent<PoolingManager>();
        GameObject& view = GameObject::Create("Camera");
        view.AddComponent<Camera>({.orthographicSize = 5});
        view.AddComponent<CameraManager>({.id = "main"});
        GameObject::Create("Run").AddComponent<GamePlay_Data>();
    }
    // Templates are static state that outlives the fixture, so they are emptied again for
    // whichever test runs next.
    ~FidenContentTest() override { Templates::Clear(); }

    // As a member it is built before the constructor's body creates any object, and it is
    // destroyed only after the destructor's body has cleared the templates.
    Runtime rt;
};

TEST_F(FidenContentTest, TheDefaultHeroFightsCollectsAndShowsHisStates) {
    // Opened before the table is read, so that warnings from loading and building the hero count
    // as well as those from the fight.
    LogCapture log;
    HeroDatabase* table = ResourcesData::GetHeroDatabase(HeroID::hero1);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->heroName, "Fiden");
    GameObject& enemy = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
    enemy.transform().SetPosition({0.5f, 1.0f, 0});
    enemy.AddComponent<CircleCollider2D>({.radius = 0.3f});
    HitRecorder& hits = enemy.AddComponent<HitRecorder>();

    GameObject& hero = Instantiate(table->source.Get());
    // The table has to be in place before InitObject runs, because the hero copy is set up from
    // it.
    hero.GetComponent<Hero_Data>()->database = table;
    hero.GetComponent<ObjectInit>()->InitObject();
    rt.Step(120);
    // A lower bound, since one breath gives five hits and another may have begun within the 120
    // steps.
    EXPECT_GE(hits.From<Fiden_Attack>(), 5);

    hero.GetComponent<Fiden_Skill>()->Action();
    rt.Step(60);
    EXPECT_FALSE(FindObjectsOfType<FidenMetoer>().empty());

    const Magnet* magnet = hero.GetComponentInChildren<Magnet>();
    ASSERT_TRUE(magnet);
    EXPECT_FLOAT_EQ(magnet->Range(), Magnet::kBaseRange);
    const SkeletonAnimator* figure = hero.GetComponentInChildren<SkeletonAnimator>();
    ASSERT_TRUE(figure);
    const SkeletonData* data = AnimationAssets::FindSkeleton(figure->skeletonDataName());
    ASSERT_TRUE(data);
    // Looks the states up by name in the skeleton's data; none of them has to be playing at this
    // moment.
    for (const char* state : {"idle", "run", "attack"}) EXPECT_TRUE(data->FindAnimation(state)) << state;
    for (const LogRecord& r : log.records()) {
        EXPECT_TRUE(r.level != LogLevel::Warning && r.level != LogLevel::Error) << r.text;
    }
}

}  // namespace
