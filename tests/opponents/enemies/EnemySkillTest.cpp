/*
 * Runs enemy skills through their full cycle of waiting, animation event and effect, and checks
 * timing, reach and damage. Enemy builds an inactive body, Skill adds the skill under test with
 * its common settings, and Start activates and initialises it. The order matters, since settings
 * have to be in place before the enemy goes live. Time advances by stepping the runtime, and the
 * projectiles, pools and blasts that appear are read from the static Recorder list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/enemy/Enemy_Affect.h"
#include "battle/projectiles/Slash.h"
#include "core/state/GameSetup.h"
#include "engine/math/Mathf.h"
#include "opponents/bosses/projectiles/Boss1_Bullet.h"
#include "opponents/enemies/Enemy_AttackMelee.h"
#include "opponents/enemies/Enemy_CastRangeAttack.h"
#include "opponents/enemies/Enemy_Explosive.h"
#include "opponents/enemies/Enemy_RadianBullets.h"
#include "opponents/enemies/Enemy_ScatterPoison.h"
#include "opponents/enemies/Enemy_Shield.h"
#include "opponents/enemies/Enemy_Slash.h"
#include "opponents/support/StrikeFixture.h"

using namespace engine;
using namespace striketest;

namespace {

class EnemySkillTest : public StrikeFixture {
public:
    // Pool is registered ahead of Ball, whose builder looks it up by name to set what the ball
    // leaves behind.
    EnemySkillTest() {
        shot = Plain("Shot", [](GameObject& o) {
            Flying(o);
            o.AddComponent<Bullet>();
        }, "BulletEnemy");
        pool = Plain("Pool", [](GameObject& o) { o.AddComponent<Burn>(); });
        ball = Plain("Ball", [](GameObject& o) {
            Flying(o);
            o.AddComponent<Boss1_Bullet>().explosiveSource = Templates::Get("Pool");
        }, "BulletEnemy");
        wave = Plain("Wave", [](GameObject& o) {
            Flying(o, 0.5f);
            o.AddComponent<Slash>();
        }, "BulletEnemy");
        blast = Plain("Blast");
        Pools();
    }
    // Stage and level are static, so they are put back for the tests that follow.
    ~EnemySkillTest() override {
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
    }
    // An enemy with health, status effects, a shield and the lifecycle hub, at `at`, inactive.
    GameObject& Enemy(Vector3 at) {
        GameObject& o = Actor("Enemy", at);
        o.SetLayer(LayerMask::NameToLayer("Enemy"));
        o.AddComponent<Base_Data>({.healthy = 100});
        o.AddComponent<Enemy_Affect>();
        o.AddComponent<Base_Shield>();
        o.AddComponent<ObjectInit>();
        return o;
    }
    // Fills in the fields the skills share and returns the concrete type, so that a test can set
    // the rest before calling Start.
    template <typename T>
    T& Skill(GameObject& o, float every, const char* state = "skill") {
        T& skill = o.AddComponent<T>();
        skill.layerTarget = HeroMask();
        skill.timeAttack = every;
        skill.stateAttack = state;
        return skill;
    }
    // Activation comes before InitObject. A test that has to change state between the two makes
    // the calls itself.
    static void Start(GameObject& o) {
        o.SetActive(true);
        o.GetComponent<ObjectInit>()->InitObject();
    }

    TemplateRef shot, pool, ball, wave, blast;
};

TEST_F(EnemySkillTest, TheRingVolleyFiresAtWholeDegreeStepsWithStageScaledSoftenedDamage) {
    Upgrades({{GeneralUpgradeID::decreaseDamageRangeEnemy, 10}});
    struct Case {
        int stage;
        GameLevel level;
        int count;
        float damage;
        std::vector<int> degrees;
    };
    // Angles are multiples of 360 / count, cut to whole degrees: for 7 shots the step is 51.43, so
    // the third shot goes to 102.86 and is expected at 102, not 103. With the 10 % reduction, the
    // expected damages correspond to 1680, 1000 and 3000 before it.
    for (const Case& c : {Case{3, GameLevel::hard, 7, 1512.0f, {0, 51, 102, 154, 205, 257, 308}},
                          Case{1, GameLevel::normal, 4, 900.0f, {0, 90, 180, 270}},
                          Case{6, GameLevel::veryhard, 3, 2700.0f, {0, 120, 240}}}) {
        SCOPED_TRACE(c.stage);
        GameSetup::stageSelected = c.stage;
        GameSetup::gameLevel = c.level;
        Recorder::taken.clear();
        GameObject& o = Enemy({0, 0, 0});
        auto& ring = Skill<Enemy_RadianBullets>(o, 1.0f);
        ring.bulletSource = shot;
        ring.countFire = c.count;
        Start(o);
        // 1 s of waiting, then the event 0.3 s into the animation.
        rt.StepUntil([] { return !Recorder::taken.empty(); }, 200);
        const std::vector<Taken> shots = Recorder::All("Shot");
        ASSERT_EQ(shots.size(), c.degrees.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            // The enemy stands at the origin, so the goal's own coordinates give the direction of
            // the shot.
            const Vector3 goal = shots[i].object->GetComponent<PointerMovement>()->goal;
            const float deg = Mathf::Rad2Deg * std::atan2(goal.y, goal.x);
            // atan2 returns angles from -180 to 180. Adding 360 and taking the remainder maps -52
            // to 308, which matches the table.
            EXPECT_NEAR(std::fmod(deg + 360.0f, 360.0f), static_cast<float>(c.degrees[i]), 0.01f) << i;
            EXPECT_FLOAT_EQ(shots[i].object->GetComponent<Bullet>()->damager.damage, c.damage);
        }
        // Stops this enemy, whose next volley would otherwise mix with the shots of the following
        // case.
        o.SetActive(false);
    }
}

TEST_F(EnemySkillTest, AFrozenShieldEnemyWaitsForTheThawAndATowerDoesNot) {
    struct Case {
        const char* kind;
        bool waits;
    };
    for (const Case& c : {Case{"shield", true}, Case{"tower", false}}) {
        SCOPED_TRACE(c.kind);
        GameObject& o = Enemy({0, 0, 0});
        Enemy_Skill* skill = nullptr;
        if (std::string(c.kind) == "shield") {
            skill = &Skill<Enemy_Shield>(o, 0.5f);
        } else {
            auto& tower = Skill<Enemy_CastRangeAttack>(o, 0.5f);
            tower.miniBossBullet = ball;
            skill = &tower;
        }
        o.SetActive(true);
        // Set between activation and InitObject, so the enemy is already frozen when its wait
        // begins. This is why Start is not used here.
        o.GetComponent<Enemy_Affect>()->countFreeze = 1;
        o.GetComponent<ObjectInit>()->InitObject();
        // 60 steps are one second, twice the skill's wait. The tower must be playing its skill on
        // track 1 by then, while the frozen shield enemy must have that track empty.
        rt.Step(60);
        EXPECT_EQ(skeleton->state().GetCurrent(1) != nullptr, !c.waits);
        o.GetComponent<Enemy_Affect>()->countFreeze = 0;
        // Two steps are too short for a new 0.5 s wait, so the shield skill has to be due already
        // and start as soon as the freeze ends.
        rt.Step(2);
        ASSERT_NE(skeleton->state().GetCurrent(1), nullptr);
        EXPECT_EQ(skeleton->state().GetCurrent(1)->animationName(), "skill");
        (void)skill;
        o.SetActive(false);
    }
}

TEST_F(EnemySkillTest, TheShieldSkillShieldsForItsTimeAndTheTowerBallsLeavePoison) {
    GameObject& o = Enemy({0, 0, 0});
    // Uses further apart than the shield lasts: shields stack.
    Skill<Enemy_Shield>(o, 3.0f).timeShield = 2.0f;
    Start(o);
    rt.StepUntil([&] { return o.GetComponent<Base_Shield>()->count > 0; }, 300);
    const float up = Now();
    rt.StepUntil([&] { return o.GetComponent<Base_Shield>()->count == 0; }, 300);
    // Start and end are both seen at whole steps, hence the tolerance of two frames.
    EXPECT_NEAR(Now() - up, 2.0f, 2.0f / 60.0f);

    // Placed 20 units away, because the shield enemy from the first half is still active at the
    // origin.
    GameObject& t = Enemy({20, 0, 0});
    auto& tower = Skill<Enemy_CastRangeAttack>(t, 0.5f);
    tower.miniBossBullet = ball;
    GameObject& muzzle = GameObject::Create("Muzzle", {.parent = &t.transform()});
    tower.shootpos = {&muzzle.transform()};
    Start(t);
    rt.StepUntil([] { return Recorder::Of("Ball") > 0; }, 120);
    auto* magic = Recorder::All("Ball")[0].object->GetComponent<Boss1_Bullet>();
    // The ball uses a boss projectile class, so these two flags are what tells an enemy's cast
    // from a boss's.
    EXPECT_TRUE(magic->castSkill);
    EXPECT_FALSE(magic->isBoss);
    rt.StepUntil([] { return Recorder::Of("Pool") > 0; }, 400);
    auto* burn = Recorder::All("Pool")[0].object->GetComponent<Burn>();
    // The test sets neither the range nor the lifetime, so both values come from the code that
    // fires the ball or lays the pool.
    EXPECT_FLOAT_EQ(burn->Range, 0.35f);
    EXPECT_FLOAT_EQ(burn->timeLife, 20.0f);
}

TEST_F(EnemySkillTest, TheSlashEnemyLooksEveryHalfSecondAndSwingsWithinFour) {
    GameObject& o = Enemy({0, 0, 0});
    auto& slash = Skill<Enemy_Slash>(o, 5.0f, "");
    slash.slashSource = wave;
    GameObject& swing = GameObject::Create("Swing", {.parent = &o.transform()});
    slash.anim = &swing.AddComponent<Animator>({.controller = "strike_test_cast"});
    slash.eventCatcher = &swing.AddComponent<AnimatorEventCatcher>();
    GameObject& head = GameObject::Create("Head", {.parent = &o.transform()});
    head.transform().SetLocalPosition({0, 1, 0});
    slash.head = &head.transform();
    // At 6 the hero is out of reach whether measured from the body (6) or from the head (5). At
    // 3.9 he is within four of both.
    PlaceHero({0, 6, 0});
    // The enemy's own event name: the stub's "attack" state relays "attack".
    Start(o);
    // Two seconds cover several half-second looks, so the absence of a wave is not just a matter
    // of timing.
    rt.Step(120);
    EXPECT_EQ(Recorder::Of("Wave"), 0);
    PlaceHero({0, 3.9f, 0});
    const float in = Now();
    rt.StepUntil([] { return Recorder::Of("Wave") > 0; }, 120);
    // Seen within half a second, swung 0.5 s later.
    EXPECT_LE(Now() - in, 1.0f + 2.0f / 60.0f);
    auto* s = Recorder::All("Wave")[0].object->GetComponent<Slash>();
    EXPECT_FLOAT_EQ(s->Range, 8.0f);
    // The hero is straight above, so a normalised direction toward him has a y of 1.
    EXPECT_NEAR(s->GetComponent<PointerMovement>()->direction.y, 1.0f, 1e-4f);
}

TEST_F(EnemySkillTest, TheSuicideEnemyBlowsOncePerLifeAndIsArmedAgainFromThePool) {
    // Registered by hand because the bomber carries its skeleton on a child. It adds its own
    // Recorder, which the count of takes at the end relies on.
    Templates::Register("Bomber", [this]() -> GameObject& {
        GameObject& o = GameObject::Create("Bomber", {.layer = LayerMask::NameToLayer("Enemy")});
        o.AddComponent<Recorder>();
        GameObject& skin = GameObject::Create("Skin", {.parent = &o.transform()});
        skin.AddComponent<SkeletonAnimator>({.skeletonData = "strike_test", .animationName = "idle"});
        o.AddComponent<Base_Data>({.healthy = 100});
        o.AddComponent<Enemy_Affect>();
        o.AddComponent<Enemy_Explosive_FindTarget>().layerTarget = HeroMask();
        auto& bomb = o.AddComponent<Enemy_Explosive>();
        bomb.stateAttack = "skill";
        bomb.damage = 100;
        bomb.explosiveSource = blast;
        o.AddComponent<ObjectInit>();
        return o;
    });
    PlaceHero({4.5f, 0, 0});
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        GameObject* o = PoolingManager::GetObjectPooled(Templates::Get("Bomber"), Vector3{0, 0, 0});
        o->GetComponent<ObjectInit>()->InitObject();
        rt.Step(30);
        // 4.5 units off: out of reach of the trigger, inside the blast.
        EXPECT_TRUE(o->activeSelf());
        // Two steps at 2.9 set the bomb off. The hero then backs away to 4.5 and is still hit, so
        // leaving the trigger range does not cancel the explosion.
        PlaceHero({2.9f, 0, 0});
        rt.Step(2);
        PlaceHero({4.5f, 0, 0});
        rt.StepUntil([&] { return !o->activeSelf(); }, 120);
        // StepUntil also returns when its 120 steps run out, so the condition is checked again.
        EXPECT_FALSE(o->activeSelf());
        // Hits are not cleared between lives: one after the first and two after the second means a
        // single blast per life, and a bomb that was armed again.
        EXPECT_EQ(hurt->hits.size(), static_cast<size_t>(life + 1));
        EXPECT_FLOAT_EQ(Recorder::All("Blast").back().object->transform().localScale().x, 5.0f);
    }
    EXPECT_EQ(Recorder::Of("Bomber"), 2);
}

TEST_F(EnemySkillTest, APoisonTrailFollowsTheWalkAndAStillEnemyLaysNothingMore) {
    GameObject& o = Enemy({0, 0, 0});
    auto& trail = Skill<Enemy_ScatterPoison>(o, 0.0f, "");
    trail.poisonSource = pool;
    trail.range = 0.4f;
    trail.timeLife = 3.0f;
    o.transform().SetPosition({3, 0, 0});
    Start(o);
    rt.Step(1);
    EXPECT_EQ(Recorder::Of("Pool"), 1);
    // Walk 2 units in steps of 0.1.
    for (int i = 1; i <= 20; ++i) {
        o.transform().SetPosition({3.0f + 0.1f * i, 0, 0});
        rt.Step(1);
    }
    const int walked = Recorder::Of("Pool");
    EXPECT_EQ(walked, 1 + 3);
    // Two seconds of standing still must add nothing, which rules out a trail laid on a timer.
    rt.Step(120);
    EXPECT_EQ(Recorder::Of("Pool"), walked);
    EXPECT_FLOAT_EQ(Recorder::All("Pool")[0].object->GetComponent<Burn>()->Range, 0.4f);
}

TEST_F(EnemySkillTest, TheMeleeStrikeHitsWhatStandsNearItsPointWithoutTheRangedReduction) {
    // If the ranged reduction of 50 % applied to melee, the strike would deal 600 instead of the
    // expected 1200.
    Upgrades({{GeneralUpgradeID::decreaseDamageRangeEnemy, 50}});
    GameSetup::stageSelected = 2;
    GameObject& o = Enemy({0, 0, 0});
    auto& melee = o.AddComponent<Enemy_AttackMelee>();
    melee.layerTarget = HeroMask();
    melee.timeAttack = 0.5f;
    melee.stateAttack = "skill";
    melee.Range = 1.0f;
    // The two positions lie just inside and just outside the Range of 1. The same enemy is started
    // again for the second one.
    for (float x : {0.9f, 1.1f}) {
        SCOPED_TRACE(x);
        hurt->hits.clear();
        PlaceHero({x, 0, 0});
        Start(o);
        // One second leaves room for the 0.5 s wait and a single strike, so exactly one hit is
        // expected.
        rt.Step(60);
        if (x < 1.0f) {
            ASSERT_EQ(hurt->hits.size(), 1u);
            EXPECT_FLOAT_EQ(hurt->hits[0], 1200.0f);
            // The melee animation plays on track 2, while the shield and tower skills use track 1.
            EXPECT_EQ(skeleton->state().GetCurrent(2)->animationName(), "skill");
        } else {
            EXPECT_TRUE(hurt->hits.empty());
        }
    }
}

}  // namespace
