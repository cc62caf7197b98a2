/*
 * Checks how enemies chase, turn, stop, flash and leave play, by building small scenes in code and
 * stepping the game loop frame by frame. The fixture puts the run state and a hero into the scene;
 * Chaser assembles an enemy part by part and initialises it. A test then places the hero, steps
 * the runtime and reads positions, headings or component state back. Sixty steps make one second,
 * so an expected distance is the speed in units per second times the steps over sixty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/camera/CameraManager.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/Damager.h"
#include "battle/damage/ObjectInit.h"
#include "battle/enemy/EnemyAnimate.h"
#include "battle/enemy/Enemy_Affect.h"
#include "battle/enemy/Enemy_AroundScreen.h"
#include "battle/enemy/Enemy_Data.h"
#include "battle/enemy/Enemy_FollowUpPlayer_Controller.h"
#include "battle/enemy/Enemy_Hitted.h"
#include "battle/enemy/Enemy_Manager.h"
#include "battle/enemy/Enemy_Motor.h"
#include "battle/enemy/Enemy_Motor_Direction.h"
#include "battle/enemy/MiniBoss_Destroyed.h"
#include "battle/movement/CharacterPointerMovement.h"
#include "battle/movement/PointerMovement.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_LoadCharacter.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/pools/PoolingManager.h"
#include "core/state/GameSetup.h"
#include "core/support/StateFixture.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Runs during static initialisation, so the content root is set before gtest starts a test. The
// lambda returns true merely to give the constant a value.
const bool contentRoot = [] {
    Resources::SetContentRoot(GAME_CONTENT_DIR);
    return true;
}();

// Holds the runtime and the hero that the enemies chase. Tests aim an enemy by moving this hero,
// so its position has to be set before the steps that should react to it.
class EnemyMotionTest : public statetest::StateFixture {
protected:
    EnemyMotionTest() {
        GameObject::Create("Spawner").AddComponent<GamePlay_SpawnEnemies>();
        GameObject::Create("Run").AddComponent<GamePlay_Data>();
        hero = &GameObject::Create("Hero");
        GameObject::Create("Cast").AddComponent<GamePlay_LoadCharacter>().hero = hero;
    }
    // The difficulty and the template registry are static and outlive the test object, so a hard
    // case or a registered template would otherwise carry over into the next test.
    ~EnemyMotionTest() override {
        GameSetup::gameLevel = GameLevel::normal;
        Templates::Clear();
    }

    // A chasing enemy at the origin heading right, set on the hero as the spawner sets it.
    GameObject& Chaser(Enemy_Motor::Def motor) {
        GameObject& o = GameObject::Create("Enemy");
        // With gravity off, the distances measured below come from the enemy's own movement and
        // not from a fall.
        o.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        o.AddComponent<CircleCollider2D>({.radius = 0.3f});
        o.AddComponent<Enemy_Data>({.healthy = 100});
        o.AddComponent<Base_TakeDamage>();
        o.AddComponent<Enemy_Affect>();
        o.AddComponent<CharacterPointerMovement>();
        o.AddComponent<Enemy_Motor>(motor);
        o.AddComponent<Enemy_FollowUpPlayer_Controller>();
        // InitObject runs once the other components are attached, so they are there to be set up.
        // A part that a test adds later misses this call and has to be initialised by hand, as the
        // flash test does.
        o.AddComponent<ObjectInit>().InitObject();
        return o;
    }
    static Enemy_Motor& Motor(GameObject& o) { return *o.GetComponent<Enemy_Motor>(); }
    static Vector3 At(GameObject& o) { return o.transform().position(); }

    Runtime rt;
    GameObject* hero = nullptr;
};

TEST_F(EnemyMotionTest, ChaseSpeedFollowsLifeFreezeStageSlowAndDifficulty) {
    struct Case {
        const char* name;
        bool hard, slow, frozen, dead;
        float expected;
    };
    // Ten units away is far enough that an enemy covering at most 1.2 units in its second never
    // arrives, which would spoil the distance check.
    hero->transform().SetPosition({10, 0, 0});
    // A motor speed of 2 gives 1 unit per second here. The stage slow multiplies that by 0.8 and
    // hard by 1.2, and the two combine: 1 * 1.2 * 0.8 = 0.96. Freezing or zero health gives 0
    // whatever the motor's speed is.
    for (const Case& c : {Case{"plain", false, false, false, false, 1.0f}, Case{"slowed by the stage", false, true, false, false, 0.8f},
                          Case{"hard", true, false, false, false, 1.2f}, Case{"hard and slowed", true, true, false, false, 0.96f},
                          Case{"frozen", false, false, true, false, 0.0f}, Case{"dead", false, false, false, true, 0.0f}}) {
        GameSetup::gameLevel = c.hard ? GameLevel::hard : GameLevel::normal;
        GameObject& enemy = Chaser({.speed = 2, .slowWithStage = c.slow});
        if (c.frozen) enemy.GetComponent<Enemy_Affect>()->Freeze(5);
        // Health is set directly rather than through a hit, so the case tests the speed's
        // dependence on life without the damage path.
        if (c.dead) enemy.GetComponent<Enemy_Data>()->SetHpCurrent(0);
        // The reported speed is checked before stepping and the distance after it, so a motor that
        // reports one speed and moves at another fails.
        EXPECT_NEAR(Motor(enemy).speedCurrent(), c.expected, 1e-5f) << c.name;
        rt.Step(60);
        EXPECT_NEAR(At(enemy).x, c.expected, 0.05f) << c.name;  // one second along its heading
        Destroy(enemy);
        rt.Step();
    }
}

// Thirty steps are half a second, so a speed of 2 covers 0.5 units and a doubled one 1.0. The four
// rows cross the rush flag with a far and a near hero, showing that neither the flag nor the
// nearness is enough alone.
TEST_F(EnemyMotionTest, ARushingEnemyRunsTwiceAsFastCloseToItsTarget) {
    struct Case {
        bool rush;
        float heroX;
        float expected;
    };
    for (const Case& c : {Case{false, 10, 0.5f}, Case{true, 10, 0.5f}, Case{false, 2.5f, 0.5f}, Case{true, 2.5f, 1.0f}}) {
        hero->transform().SetPosition({c.heroX, 0, 0});
        GameObject& enemy = Chaser({.speed = 2, .isRush = c.rush});
        rt.Step(30);
        EXPECT_NEAR(At(enemy).x, c.expected, 0.05f) << c.rush << " " << c.heroX;
        Destroy(enemy);
        rt.Step();
    }
}

TEST_F(EnemyMotionTest, TheHeadingTurnsTowardTheHeroAndTheLookFacesIt) {
    hero->transform().SetPosition({0, 5, 0});
    GameObject& enemy = Chaser({.speed = 2});
    // The look is a child added after the enemy was initialised, so the motor is handed its
    // transform explicitly.
    GameObject& look = GameObject::Create("Look", {.parent = &enemy.transform()});
    Motor(enemy).bodyEnemy = &look.transform();
    rt.Step();
    // The hero is straight up while the enemy heads right, 90 degrees off. After one step the turn
    // must have begun but still be under 10 degrees.
    const float first = Vector3::Angle(enemy.transform().right(), Vector3::right);
    EXPECT_GT(first, 0.1f);
    EXPECT_LT(first, 10.0f);  // a blend, not a snap
    rt.Step(60 * 3);
    EXPECT_LT(Vector3::Distance(At(enemy), hero->transform().position()), 3.0f);
    // A dot product above 0.5 means the heading is within 60 degrees of straight up; the blend is
    // not required to have settled exactly.
    EXPECT_GT(Vector3::Dot(enemy.transform().right(), Vector3::up), 0.5f);

    // The hero is placed relative to where the enemy is now, so the side is certain wherever the
    // chase ended. A hero to the right turns the look by 180 degrees about y, one to the left
    // leaves it unrotated, and a single step is enough for either.
    hero->transform().SetPosition({At(enemy).x + 3, At(enemy).y, 0});
    rt.Step();
    EXPECT_LT(Quaternion::Angle(look.transform().localRotation(), Quaternion::Euler(0, 180, 0)), 0.5f);
    hero->transform().SetPosition({At(enemy).x - 3, At(enemy).y, 0});
    rt.Step();
    EXPECT_LT(Quaternion::Angle(look.transform().localRotation(), Quaternion::identity), 0.5f);
}

TEST_F(EnemyMotionTest, ARangedEnemyStandsWithinCastRangeAndChasesBeyondIt) {
    hero->transform().SetPosition({2, 0, 0});
    // The cast range is 3, so a hero 2 units away holds the enemy in place and one 10 units away
    // sets it moving again. In the second half 30 steps at 1 unit per second cover about 0.5
    // units, hence the bound of 0.4.
    GameObject& enemy = Chaser({.speed = 2, .isLongRangeAtk = true, .distanceAllowCast = 3});
    rt.Step(30);
    EXPECT_FALSE(Motor(enemy).canMove);
    EXPECT_NEAR(At(enemy).x, 0, 1e-3f);

    hero->transform().SetPosition({10, 0, 0});
    rt.Step(30);
    EXPECT_TRUE(Motor(enemy).canMove);
    EXPECT_GT(At(enemy).x, 0.4f);
}

TEST_F(EnemyMotionTest, AStunPinsTheEnemyForFiveFramesAndGivesItsSpeedBack) {
    hero->transform().SetPosition({10, 0, 0});
    GameObject& enemy = Chaser({.speed = 2});
    Enemy_Motor& motor = Motor(enemy);
    motor.Stun();
    rt.Step(3);
    EXPECT_TRUE(motor.isStun);
    // A stunned motor keeps a tiny speed of 0.01 rather than zero.
    EXPECT_FLOAT_EQ(motor.speed, 0.01f);
    // Three steps have passed, and four more make seven, beyond the five of the first stun. Still
    // being stunned then proves that the count restarted; the fifth step after this call ends it.
    // The speed must return to 2, not to the 0.01 in force when the second stun began.
    motor.Stun();  // starts the count again without losing the speed to come back to
    rt.Step(4);
    EXPECT_TRUE(motor.isStun);
    const float pinned = At(enemy).x;
    rt.Step();
    EXPECT_FALSE(motor.isStun);
    EXPECT_FLOAT_EQ(motor.speed, 2);
    // Seven free steps would have covered about 0.12 units, so staying under 0.05 shows that the
    // enemy was really held.
    EXPECT_LT(pinned, 0.05f);

    // Leaving play mid-stun does not bring the next life back pinned.
    motor.Stun();
    rt.Step();
    // Deactivation itself has to clear the stun and restore the speed: no step runs between this
    // call and the checks.
    enemy.SetActive(false);
    EXPECT_FALSE(motor.isStun);
    EXPECT_FLOAT_EQ(motor.speed, 2);
}

TEST_F(EnemyMotionTest, WithoutATargetTheEnemyStops) {
    hero->transform().SetPosition({10, 0, 0});
    GameObject& enemy = Chaser({.speed = 2});
    rt.Step(10);
    Motor(enemy).SetTarget({});
    rt.Step();  // the step already under way lands
    const Vector3 stopped = At(enemy);
    rt.Step(30);
    EXPECT_FALSE(enemy.GetComponent<CharacterPointerMovement>()->isMoving);
    EXPECT_NEAR(Vector3::Distance(At(enemy), stopped), 0, 1e-3f);

    // Without a hero in play the chaser holds still.
    Destroy(enemy);
    // The hero is gone before the next chaser is built, so that one is initialised with no target
    // to find. The fixture's hero pointer must not be used after this.
    Destroy(*hero);
    rt.Step();
    GameObject& idle = Chaser({.speed = 2});
    rt.Step(30);
    EXPECT_NEAR(Vector3::Distance(At(idle), Vector3::zero), 0, 1e-3f);
}

TEST_F(EnemyMotionTest, AStraightRunnerCrossesOneHundredUnitsAndLeavesPlay) {
    GameObject& enemy = GameObject::Create("Runner");
    // At 50 units per second the runner is at 50 after the first 60 steps and still in play, and
    // reaches 100 after about 60 more. The limit of 90 steps leaves some slack.
    enemy.AddComponent<PointerMovement>({.speed = 50});
    auto& direction = enemy.AddComponent<Enemy_Motor_Direction>();
    enemy.AddComponent<Enemy_Manager>();
    enemy.AddComponent<ObjectInit>().InitObject();
    direction.SetDirection({0, 1, 0});
    // Setting the direction turns the object at once, before a step has run.
    EXPECT_GT(Vector3::Dot(enemy.transform().right(), Vector3::up), 0.999f);
    rt.Step(60);
    EXPECT_TRUE(enemy.activeSelf());
    ASSERT_TRUE(rt.StepUntil([&] { return !enemy.activeSelf(); }, 90));
    EXPECT_NEAR(At(enemy).y, 100, 1e-2f);
    // Leaving play at the end of the run is counted among the killed enemies.
    EXPECT_EQ(GamePlay_Data::CountEnemiesKilled(), 1);
}

TEST_F(EnemyMotionTest, AHitFlashesAtMostOncePerFifthOfASecondAndNeverOnIce) {
    hero->transform().SetPosition({10, 0, 0});
    GameObject& enemy = Chaser({.speed = 0});
    auto& sprite = enemy.AddComponent<SpriteRenderer>();
    auto& hitted = enemy.AddComponent<Enemy_Hitted>();
    // Both parts were added after Chaser had called InitObject, so the flash component is
    // initialised directly.
    hitted.OnObjectInited();
    // Reads the colour back from the sprite's property block, where the flash and the ice tint can
    // both be seen.
    auto black = [&] {
        MaterialPropertyBlock block;
        sprite.GetPropertyBlock(block);
        return block.GetColor("_Black");
    };
    Damager hit{.damage = 1};
    auto* intake = enemy.GetComponent<Base_TakeDamage>();
    intake->TakeDamage(&hit);
    EXPECT_EQ(black(), Color(0.4f, 0.4f, 0.4f, 0.4f));
    // Seven steps are about 0.12 s: the flash has faded, but the 0.2 s window is still open, so
    // the next hit shows nothing.
    rt.Step(7);
    EXPECT_EQ(black(), Color(0, 0, 0, 1));
    intake->TakeDamage(&hit);  // within 0.2 s of the first
    EXPECT_EQ(black(), Color(0, 0, 0, 1));
    // Now 14 steps, about 0.23 s, have passed since the first flash but only 0.12 s since the hit
    // that showed nothing. Flashing again proves that a suppressed hit does not restart the
    // window.
    rt.Step(7);
    intake->TakeDamage(&hit);
    EXPECT_EQ(black(), Color(0.4f, 0.4f, 0.4f, 0.4f));
    // Waits out the window, 13 steps being about 0.22 s, so that it is the ice and not the rate
    // limit that holds the next flash back.
    rt.Step(13);

    enemy.GetComponent<Enemy_Affect>()->Freeze(1);
    const Color ice = black();
    intake->TakeDamage(&hit);
    EXPECT_EQ(black(), ice);
    // A flash that had started would have ended by now and reset the colour, so the ice tint is
    // checked once more.
    rt.Step(7);
    EXPECT_EQ(black(), ice);
}

// An empty marker type that lets the test find the spawned explosion by component.
class Boom : public Behaviour {};

// Makes the spawning method public so that the test can call it without destroying a boss.
class ExposedMiniBoss : public MiniBoss_Destroyed {
public:
    using MiniBoss_Destroyed::SpawnDestroyExplosive;
};

TEST_F(EnemyMotionTest, AMiniBossExplosionIsSizedToItsBodyEveryTime) {
    Templates::Register("Boom", []() -> GameObject& {
        GameObject& o = GameObject::Create("Boom");
        o.AddComponent<Boom>();
        return o;
    });
    GameObject::Create("Pools").AddComponent<PoolingManager>();
    GameObject& boss = GameObject::Create("MiniBoss");
    boss.AddComponent<CircleCollider2D>({.radius = 0.6f});
    auto& destroyed = boss.AddComponent<ExposedMiniBoss>();
    destroyed.explosiveSource = Templates::Get("Boom");
    // A body radius of 0.6 must give a scale of 2.0 on both passes. The explosion is deactivated
    // in between, so a scale multiplied onto a reused copy would show up as a wrong size the
    // second time.
    for (int i = 0; i < 2; ++i) {
        destroyed.SpawnDestroyExplosive();
        const std::vector<Boom*> shown = FindObjectsOfType<Boom>();
        ASSERT_EQ(shown.size(), 1u);
        GameObject* boom = &shown.front()->gameObject();
        EXPECT_NEAR(boom->transform().localScale().x, 2.0f, 1e-5f) << i;
        EXPECT_NEAR(boom->transform().localScale().y, 2.0f, 1e-5f) << i;
        boom->SetActive(false);
    }
}

TEST_F(EnemyMotionTest, AnEnemyFarFromTheCameraComesBackOnARingAroundIt) {
    GameObject& view = GameObject::Create("View");
    view.AddComponent<Camera>({.id = {}, .orthographicSize = 5});
    view.AddComponent<CameraManager>({.id = "main"});
    // The camera's depth of -10 must not count in the distance: with it, the first case would be
    // about 22 units away instead of 19.9.
    view.transform().SetPosition({3, 4, -10});
    struct Case {
        Vector3 from;
        bool jumps;
    };
    // From the camera at (3, 4) the first two cases are 19.9 and 20.1 units away, on either side
    // of the limit. The third is 33 away with a depth of 2, which the jump has to bring back to 0.
    // The landing point is checked by its distance of 14 and not by its direction.
    for (const Case& c : {Case{{3, 23.9f, 0}, false}, Case{{3, 24.1f, 0}, true}, Case{{-30, 4, 2}, true}}) {
        GameObject& enemy = GameObject::Create("Far");
        enemy.AddComponent<Enemy_AroundScreen>();
        enemy.transform().SetPosition(c.from);
        rt.Step();
        const Vector3 at = At(enemy);
        if (c.jumps) {
            EXPECT_NEAR(Vector2::Distance({at.x, at.y}, {3, 4}), 14, 1e-3f) << c.from.x << "," << c.from.y;
            EXPECT_FLOAT_EQ(at.z, 0);
        } else {
            EXPECT_EQ(at, c.from);
        }
        Destroy(enemy);
    }
}

TEST_F(EnemyMotionTest, TheSkeletonRunsWhileTheMoverMovesAndIdlesOtherwise) {
    hero->transform().SetPosition({10, 0, 0});
    GameObject& enemy = Chaser({.speed = 2});
    GameObject& look = GameObject::Create("Look", {.parent = &enemy.transform()});
    auto& skeleton = look.AddComponent<SkeletonAnimator>();
    look.AddComponent<EnemyAnimate>({.stateRun = "run", .stateIdle = "idle"});
    rt.Step(2);
    EXPECT_EQ(skeleton.AnimationName(), "run");
    // Taking the target away stops the mover, and the animation has to follow without being told.
    Motor(enemy).SetTarget({});
    rt.Step(2);
    EXPECT_EQ(skeleton.AnimationName(), "idle");
}

}  // namespace
