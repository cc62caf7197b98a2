/*
 * Spawns walking slam bosses against a hero that records damage, then checks where they stop and
 * what their animation events deal. The fixture equips the hero once, and Boss<T> builds one boss
 * per case. Action() starts the walk and slam, and the tests step the runtime until the action
 * field clears before they read position and hits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/damage/Base_Data.h"
#include "battle/damage/IDamageable.h"
#include "battle/movement/CharacterPointerMovement.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "opponents/bosses/actions/Boss11_AttackArea.h"
#include "opponents/bosses/actions/Boss3_Lick.h"
#include "opponents/bosses/actions/Boss6_AttackArea.h"
#include "opponents/support/BossFixture.h"

using namespace engine;

namespace {

class Hurt : public Behaviour, public IDamageable {
public:
    std::vector<float> hits;
    void TakeDamage(Damager* d) override { hits.push_back(d->damage); }
};

// Runs during static initialisation, so "slam_test" is registered before a test body names it. The
// const bool exists to trigger the call.
const bool skeletons = [] {
    AnimationAssets::AddSkeletons({SkeletonData{
        .name = "slam_test",
        .animations = {{.name = "idle", .duration = 1.0f, .loop = true},
                       {.name = "slam", .duration = 0.6f, .events = {{.name = "hit", .time = 0.2f}, {.name = "hit", .time = 0.4f}}}}}});
    return true;
}();

class BossWalkSlamTest : public bosstest::BossFixture {
protected:
    BossWalkSlamTest() {
        hero->SetLayer(LayerMask::NameToLayer("Hero"));
        hero->AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        hero->AddComponent<CircleCollider2D>({.radius = 0.3f});
        hero->AddComponent<Base_Data>({.healthy = 10}).OnObjectInited();
        hurt = &hero->AddComponent<Hurt>();
    }
    // Builds the boss inactive and activates it last, so the slam's target mask, centre and
    // animation name are set before it goes live.
    template <typename T>
    T& Boss(Vector3 at) {
        GameObject& boss = GameObject::Create("Boss", {.active = false});
        boss.transform().SetPosition(at);
        boss.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        boss.AddComponent<CharacterPointerMovement>({.speed = 5.0f, .distanceStop = 0.05f});
        GameObject& skin = GameObject::Create("Skin", {.parent = &boss.transform()});
        skin.AddComponent<SkeletonAnimator>({.skeletonData = "slam_test", .animationName = "idle"});
        // The slam lands ahead of the body, toward the hero.
        GameObject& centre = GameObject::Create("Centre", {.parent = &boss.transform()});
        centre.transform().SetLocalPosition({-1.5f, 0, 0});
        T& slam = boss.AddComponent<T>();
        slam.posCenterArea = &centre.transform();
        slam.layerTarget = LayerMask::GetMask("Hero");
        slam.stateAttack = "slam";
        boss.SetActive(true);
        return slam;
    }
    // Points at the component on the fixture's hero, which owns it.
    Hurt* hurt = nullptr;
};

TEST_F(BossWalkSlamTest, TheBossStopsShortOfTheHeroAndEachEventHitsWithTheBossReduction) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
    struct Case {
        bool lick;
        float start;
        float stop;
    };
    // From 10 the two kinds stop at different distances, 3 and 2. The last boss starts at 1,
    // already closer than 3, and must stay there.
    for (Case c : {Case{false, 10.0f, 3.0f}, Case{true, 10.0f, 2.0f}, Case{false, 1.0f, 1.0f}}) {
        // The lick case adds 100, so a failure reads 110 instead of a second 10.
        SCOPED_TRACE(c.start + (c.lick ? 100 : 0));
        hurt->hits.clear();
        BossWalkSlam& slam = c.lick ? static_cast<BossWalkSlam&>(Boss<Boss3_Lick>({c.start, 0, 0}))
                                    : static_cast<BossWalkSlam&>(Boss<Boss6_AttackArea>({c.start, 0, 0}));
        EXPECT_FLOAT_EQ(slam.Action(), c.lick ? 5.0f : 3.0f);
        rt.StepUntil([&] { return !slam.action; }, 600);
        EXPECT_NEAR(slam.transform().position().x, c.stop, 0.1f);
        // Two events in the animation: two hits of 1000 less 20 %.
        EXPECT_EQ(hurt->hits, (std::vector<float>{800.0f, 800.0f}));
        // Retires this boss so it cannot act during the next case.
        slam.gameObject().SetActive(false);
    }
}

TEST_F(BossWalkSlamTest, AHeroWhoRunsIsNotFollowedAndIsMissedOutsideTheRadius) {
    Boss11_AttackArea& slam = Boss<Boss11_AttackArea>({10, 0, 0});
    slam.Action();
    rt.Step();
    // The hero moves after one step, when the walk has begun. A boss that followed would end near
    // -1, three units from -4, instead of 3.
    hero->transform().SetPosition({-4, 0, 0});
    rt.StepUntil([&] { return !slam.action; }, 600);
    EXPECT_NEAR(slam.transform().position().x, 3.0f, 0.1f);
    EXPECT_TRUE(hurt->hits.empty());
}

}  // namespace
