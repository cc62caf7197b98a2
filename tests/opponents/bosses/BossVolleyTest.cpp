/*
 * Drives the bosses' straight-shot moves and their projectiles in a simulated world, stepping
 * frames and checking when shots leave, where they aim, what they hurt and how they end. The
 * fixture registers projectile and hatchling templates. A test then builds an inactive boss with
 * Boss(), adds a move, switches the boss on and calls Action(), or takes a projectile from the
 * pool, sets its target layer and damage and calls Fire(). Each object taken reports itself to a
 * static list in Recorder, and hits on the hero collect in a Hurt component. Both outlive a single
 * pass of a loop, so looping tests clear what they are about to compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/damage/IDamageable.h"
#include "battle/damage/IObjectInit.h"
#include "battle/damage/ObjectInit.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/TrackEntry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "opponents/bosses/actions/Boss2_StraightBullet.h"
#include "opponents/bosses/actions/Boss3_StraightBulletSpawn.h"
#include "opponents/bosses/actions/Boss4_StraightBullets.h"
#include "opponents/bosses/actions/Boss5_AttackStraightBullet.h"
#include "opponents/bosses/actions/Boss9_StaightBullet.h"
#include "opponents/bosses/actions/Boss_StraightBullets.h"
#include "opponents/bosses/projectiles/BulletBoss2.h"
#include "opponents/bosses/projectiles/BulletSpawner.h"
#include "opponents/support/BossFixture.h"

using namespace engine;

namespace {

// Stands in for a living target by noting the damage of each hit in order, so a test can check the
// number of hits and their values in one comparison.
class Hurt : public Behaviour, public IDamageable {
public:
    std::vector<float> hits;
    void TakeDamage(Damager* d) override { hits.push_back(d->damage); }
};

// Every projectile or hatchling handed out, with the time it was taken.
struct Taken {
    GameObject* object;
    float time;
};
class Recorder : public Behaviour {
public:
    // Static, so it is shared by all recorders and survives from one test to the next; the fixture
    // constructor empties it. OnEnable runs again when a pooled object is reused, which is why a
    // second taking adds a second entry for the same object.
    static inline std::vector<Taken> taken;
    void OnEnable() override { taken.push_back({&gameObject(), Time::time()}); }
};
// Counts its set-ups since it was last taken from its pool.
class Hatchling : public Behaviour, public IObjectInit {
public:
    int inits = 0;
    // Resetting here makes the count belong to the current taking, so a reused hatchling still
    // shows exactly 1 after a single set-up.
    void OnEnable() override { inits = 0; }
    void OnObjectInited() override { ++inits; }
};

// A namespace-scope initialiser, so the skeleton data is in place before any test body creates an
// animator that names it.
const bool skeletons = [] {
    // The shots hang on events, not on clip length: shoot3 and shoot0 both last 0.6 s, yet one has
    // three fire events and the other none. The break pair differs in the same way by its hatch
    // event. This lets a test tell an event-driven action from one that would run on a timer.
    AnimationAssets::AddSkeletons({SkeletonData{
        .name = "volley_test",
        .animations = {{.name = "idle", .duration = 1.0f, .loop = true},
                       {.name = "shoot3",
                        .duration = 0.6f,
                        .events = {{.name = "fire", .time = 0.1f}, {.name = "fire", .time = 0.3f}, {.name = "fire", .time = 0.5f}}},
                       {.name = "shoot0", .duration = 0.6f},
                       {.name = "break", .duration = 0.4f, .events = {{.name = "hatch", .time = 0.2f}}},
                       {.name = "break_quiet", .duration = 0.4f}}}});
    return true;
}();

class BossVolleyTest : public bosstest::BossFixture {
public:
    BossVolleyTest() {
        Recorder::taken.clear();
        hero->SetLayer(LayerMask::NameToLayer("Hero"));
        hero->transform().SetPosition({0, 10, 0});
        // Without gravity the hero stays where a test puts it, so aim and hit distances can be
        // worked out from its position.
        hero->AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        hero->AddComponent<CircleCollider2D>({.radius = 0.3f});
        hurt = &hero->AddComponent<Hurt>();
        Projectile<Bullet>("Shot");
        Projectile<BulletBoss2>("Boss2Shot");
        Projectile<BulletSpawner>("Shell", "break");
        Projectile<BulletSpawner>("QuietShell", "break_quiet");
        Templates::Register("Hatchling", []() -> GameObject& {
            auto& o = GameObject::Create("Hatchling");
            o.AddComponent<Recorder>();
            o.AddComponent<ObjectInit>();
            o.AddComponent<Hatchling>();
            return o;
        });
        Pools();
    }
    // Registers a factory for a projectile whose behaviour is T. breakState matters to
    // BulletSpawner alone, and the other types ignore it.
    template <typename T>
    static void Projectile(const std::string& name, std::string breakState = "") {
        // Both strings are captured by copy because the factory can run long after this function's
        // arguments are gone.
        Templates::Register(name, [name, breakState]() -> GameObject& {
            auto& o = GameObject::Create(name, {.layer = LayerMask::NameToLayer("EnemyBullet")});
            o.AddComponent<Recorder>();
            o.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
            o.AddComponent<CircleCollider2D>({.radius = 0.2f, .isTrigger = true});
            // At speed 10, a flight of 20 units takes about 2 seconds, or 120 steps. The step
            // counts in the tests below are chosen around that.
            o.AddComponent<PointerMovement>({.speed = 10.0f, .layerBlock = LayerMask::GetMask("Wall")});
            // The branch is resolved at compile time because stateAttack is set through
            // BulletSpawner's own initialiser. A shell also needs a child with an animator, since
            // it plays its break animation there.
            if constexpr (std::is_same_v<T, BulletSpawner>) {
                GameObject& skin = GameObject::Create("Skin", {.parent = &o.transform()});
                skin.AddComponent<SkeletonAnimator>({.skeletonData = "volley_test", .animationName = "idle"});
                o.AddComponent<BulletSpawner>({.stateAttack = breakState});
            } else {
                o.AddComponent<T>();
            }
            return o;
        });
    }
    // An inactive boss at `at` with its skeleton and a muzzle at `muzzle` from its centre; the
    // caller adds its move and switches it on.
    GameObject& Boss(Vector3 at, Vector3 muzzle = {}) {
        GameObject& boss = GameObject::Create("Boss", {.active = false});
        boss.transform().SetPosition(at);
        GameObject& skin = GameObject::Create("Skin", {.parent = &boss.transform()});
        // The skeleton and muzzle members are overwritten on each call, so they refer to the boss
        // built last. A test that builds several must use them before building the next.
        skeleton = &skin.AddComponent<SkeletonAnimator>({.skeletonData = "volley_test", .animationName = "idle"});
        GameObject& m = GameObject::Create("Muzzle", {.parent = &boss.transform()});
        m.transform().SetLocalPosition(muzzle);
        this->muzzle = &m.transform();
        return boss;
    }
    // Call Boss() first: the muzzle it leaves in the fixture becomes this move's firing point. The
    // boss is switched on last, so the move is already configured when it is enabled.
    template <typename T>
    T& Move(GameObject& boss, const char* state, const char* shot = "Shot") {
        T& move = boss.AddComponent<T>({.layerTarget = LayerMask::GetMask("Hero"), .bulletSource = Templates::Get(shot), .stateAttack = state});
        move.posAttack = muzzle;
        boss.SetActive(true);
        return move;
    }
    // For projectiles only. A hatchling carries no PointerMovement, and the lookup result is
    // dereferenced directly.
    static PointerMovement& Mover(const Taken& t) { return *t.object->GetComponent<PointerMovement>(); }
    // The hero at rest at `at`: a push of an earlier case would carry it on into a shot lying at
    // the end of its flight, which then hits it a second time.
    void PlaceHero(Vector3 at) {
        hero->transform().SetPosition(at);
        hero->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    }
    GameObject& Wall(Vector3 at) {
        GameObject& wall = GameObject::Create("Wall", {.layer = LayerMask::NameToLayer("Wall")});
        wall.transform().SetPosition(at);
        wall.AddComponent<Rigidbody2D>({.bodyType = RigidbodyType2D::Static});
        // With radius 0.5, a wall at x = 8 has its near face at 7.5, which is where the tests
        // expect a shot along the x axis to stop.
        wall.AddComponent<CircleCollider2D>({.radius = 0.5f});
        return wall;
    }

    Hurt* hurt = nullptr;
    SkeletonAnimator* skeleton = nullptr;
    Transform* muzzle = nullptr;
};

TEST_F(BossVolleyTest, TheSharedGunFiresFiveShotsHalfASecondApartEachAtTheHeroOfThatMoment) {
    GameObject& boss = Boss({0, 0, 0});
    auto& gun = boss.AddComponent<Boss_StraightBullets>({.layerTarget = LayerMask::GetMask("Hero"), .bulletSource = Templates::Get("Shot")});
    boss.SetActive(true);
    const float start = Now();
    // The pace covers the whole volley: 1.0 s before the first shot plus five intervals of 0.5 s
    // gives 3.5 s.
    EXPECT_FLOAT_EQ(gun.Action(), 3.5f);
    // The hero walks round the boss; each shot follows it.
    const std::vector<Vector3> places{{0, 10, 0}, {10, 0, 0}, {0, -10, 0}, {-10, 0, 0}, {6, 8, 0}};
    for (const Vector3& p : places) {
        const size_t before = Recorder::taken.size();
        hero->transform().SetPosition(p);
        // Stepping stops as soon as a new shot appears, so the hero moves right after one shot and
        // well before the next is aimed. The 120-step limit, 2 s, leaves room for the longer first
        // wait.
        rt.StepUntil([&] { return Recorder::taken.size() > before; }, 120);
    }
    ASSERT_EQ(Recorder::taken.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Expected times are 1.0, 1.5, 2.0, 2.5 and 3.0 s; the tolerance is one and a half frames.
        EXPECT_NEAR(Recorder::taken[i].time - start, 1.0f + 0.5f * i, 1.5f / 60.0f);
        const Vector3 goal = Mover(Recorder::taken[i]).goal;
        EXPECT_NEAR(goal.x, places[i].x * 2.0f, 1e-3f);
        EXPECT_NEAR(goal.y, places[i].y * 2.0f, 1e-3f);
    }
    EXPECT_TRUE(gun.action);
    rt.StepUntil([&] { return !gun.action; }, 120);
    EXPECT_NEAR(Now() - start, 3.5f, 1.5f / 60.0f);
    // Two more seconds show that the volley does not restart or fire a sixth shot by itself.
    rt.Step(120);
    EXPECT_EQ(Recorder::taken.size(), 5u);
}

TEST_F(BossVolleyTest, NumberedMovesAreSoftenedByTheBossReductionAndTheSharedGunIsNot) {
    // A reduction of 20 percent turns 1000 into 800 for the numbered moves, while the shared gun
    // keeps the full 1000.
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
    GameObject& boss = Boss({0, 0, 0});
    struct Case {
        const char* move;
        // The moves have different types, so each is read through a small function that fits one
        // table.
        std::function<Damager()> read;
        float damage;
    };
    auto& shared = boss.AddComponent<Boss_StraightBullets>();
    auto& two = boss.AddComponent<Boss2_StraightBullet>();
    auto& three = boss.AddComponent<Boss3_StraightBulletSpawn>();
    auto& four = boss.AddComponent<Boss4_StraightBullets>();
    auto& five = boss.AddComponent<Boss5_AttackStraightBullet>();
    auto& nine = boss.AddComponent<Boss9_StaightBullet>();
    for (const Case& c : {Case{"shared", [&] { return shared.damager(); }, 1000.0f}, Case{"2", [&] { return two.damager(); }, 800.0f},
                          Case{"3", [&] { return three.damager(); }, 800.0f}, Case{"4", [&] { return four.damager(); }, 800.0f},
                          Case{"5", [&] { return five.damager(); }, 800.0f}, Case{"9", [&] { return nine.damager(); }, 800.0f}}) {
        SCOPED_TRACE(c.move);
        EXPECT_FLOAT_EQ(c.read().damage, c.damage);
    }
    // A hero hit by a shot takes the softened value.
    hero->transform().SetPosition({3, 0, 0});
    boss.SetActive(true);
    four.posAttack = muzzle;
    four.layerTarget = LayerMask::GetMask("Hero");
    four.bulletSource = Templates::Get("Shot");
    four.stateAttack = "shoot3";
    four.Action();
    // One second is enough for all three hits. The last shot leaves at 0.5 s and touches the hero
    // after 2.5 units, the 3 units between centres less the radii 0.3 and 0.2, so it lands at
    // about 0.75 s.
    rt.Step(60);
    EXPECT_EQ(hurt->hits, (std::vector<float>{800.0f, 800.0f, 800.0f}));
}

TEST_F(BossVolleyTest, EachEventOfTheAttackAnimationFiresOneShotAndTheMoveReturnsItsPace) {
    struct Case {
        const char* name;
        std::function<IBossAction&(BossVolleyTest&, GameObject&, const char*)> add;
        float pace;
        // The animation track the attack must play on: the third boss uses 2, the others 1.
        int track;
    };
    const std::vector<Case> cases{
        {"2", [](BossVolleyTest& t, GameObject& b, const char* s) -> IBossAction& { return t.Move<Boss2_StraightBullet>(b, s, "Boss2Shot"); }, 4.0f, 1},
        {"3", [](BossVolleyTest& t, GameObject& b, const char* s) -> IBossAction& { return t.Move<Boss3_StraightBulletSpawn>(b, s, "QuietShell"); }, 7.0f, 2},
        {"4", [](BossVolleyTest& t, GameObject& b, const char* s) -> IBossAction& { return t.Move<Boss4_StraightBullets>(b, s); }, 4.0f, 1},
        {"5", [](BossVolleyTest& t, GameObject& b, const char* s) -> IBossAction& { return t.Move<Boss5_AttackStraightBullet>(b, s); }, 3.5f, 1},
        {"9", [](BossVolleyTest& t, GameObject& b, const char* s) -> IBossAction& { return t.Move<Boss9_StaightBullet>(b, s); }, 3.0f, 1},
    };
    for (const Case& c : cases) {
        // The clip without events is the control case: the move still plays and returns its pace,
        // but no shot may leave.
        for (auto [state, shots] : {std::pair{"shoot3", 3}, std::pair{"shoot0", 0}}) {
            SCOPED_TRACE(std::string(c.name) + state);
            Recorder::taken.clear();
            GameObject& boss = Boss({0, 0, 0});
            IBossAction& move = c.add(*this, boss, state);
            EXPECT_TRUE(move.CanAction());
            EXPECT_FLOAT_EQ(move.Action(), c.pace);
            ASSERT_NE(skeleton->state().GetCurrent(c.track), nullptr);
            EXPECT_EQ(skeleton->state().GetCurrent(c.track)->animationName(), state);
            // Sixty steps outlast the 0.6 s clip, so its events have all passed before the shots
            // are counted.
            rt.Step(60);
            EXPECT_EQ(static_cast<int>(Recorder::taken.size()), shots);
            // A second play fires as many again.
            move.Action();
            rt.Step(60);
            // The list is not cleared between plays, so the count is cumulative: 3 and then 6. A
            // handler left subscribed from the first play would push it higher.
            EXPECT_EQ(static_cast<int>(Recorder::taken.size()), 2 * shots);
            boss.SetActive(false);
        }
    }
}

TEST_F(BossVolleyTest, TheFifthBossTakesItsMuzzlesInTurnAcrossPlays) {
    GameObject& boss = Boss({0, 0, 0});
    GameObject& left = GameObject::Create("Left", {.parent = &boss.transform()});
    left.transform().SetLocalPosition({-1, 0, 0});
    GameObject& right = GameObject::Create("Right", {.parent = &boss.transform()});
    right.transform().SetLocalPosition({1, 0, 0});
    auto& move = Move<Boss5_AttackStraightBullet>(boss, "shoot3");
    // The two muzzles sit at x = -1 and x = 1, apart from the default one at 0, so the start of a
    // shot reveals which muzzle fired it.
    move.posAttack1 = &left.transform();
    move.posAttack2 = &right.transform();
    move.Action();
    rt.Step(60);
    move.Action();
    rt.Step(60);
    std::vector<float> xs;
    // Where each shot started: its goal lies 20 units back along its flight.
    for (const Taken& t : Recorder::taken) xs.push_back(std::round(Mover(t).goal.x - Mover(t).direction.x * 20.0f));
    // Three shots a play: the second play starts where the first left off.
    EXPECT_EQ(xs, (std::vector<float>{-1, 1, -1, 1, -1, 1}));
}

TEST_F(BossVolleyTest, TheNinthBossAimsFromItsMuzzleTheOthersFromTheirCentre) {
    // The muzzle sits 4 units to the right; the hero stands straight above the centre.
    for (bool ninth : {false, true}) {
        SCOPED_TRACE(ninth);
        Recorder::taken.clear();
        GameObject& boss = Boss({0, 0, 0}, {4, 0, 0});
        if (ninth) {
            Move<Boss9_StaightBullet>(boss, "shoot3").Action();
        } else {
            Move<Boss4_StraightBullets>(boss, "shoot3").Action();
        }
        // Ten steps, about 0.17 s, pass the first fire event at 0.1 s but not the second at 0.3 s,
        // and the shot is still far from the hero.
        rt.Step(10);
        ASSERT_FALSE(Recorder::taken.empty());
        const Vector2 dir = Mover(Recorder::taken[0]).direction;
        // The ninth boss aims straight from muzzle to hero: (0, 10) - (4, 0) = (-4, 10). The
        // fourth sets its goal 20 units from the centre through the hero, at (0, 20), and the shot
        // flies there from the muzzle: (0, 20) - (4, 0) = (-4, 20).
        const Vector2 expected = ninth ? Vector2(-4, 10).normalized() : Vector2(-4, 20).normalized();
        EXPECT_NEAR(dir.x, expected.x, 1e-4f);
        EXPECT_NEAR(dir.y, expected.y, 1e-4f);
        if (ninth) {
            EXPECT_NEAR(boss.GetComponent<Boss9_StaightBullet>()->direction.y, expected.y, 1e-4f);
        }
        boss.SetActive(false);
    }
    // A hero on the boss's centre: the shot heads from the muzzle to the centre.
    Recorder::taken.clear();
    hero->transform().SetPosition({0, 0, 0});
    GameObject& boss = Boss({0, 0, 0}, {4, 0, 0});
    Move<Boss4_StraightBullets>(boss, "shoot3").Action();
    rt.Step(10);
    ASSERT_FALSE(Recorder::taken.empty());
    // Centre and hero coincide, so there is no direction to extend and the goal stays at the
    // centre. From the muzzle at x = 4 that is straight along -x.
    EXPECT_NEAR(Mover(Recorder::taken[0]).direction.x, -1.0f, 1e-4f);
}

TEST_F(BossVolleyTest, TheSecondBossTurnsUntilItsShotLeaves) {
    hero->transform().SetPosition({0, 10, 0});
    GameObject& boss = Boss({0, 0, 0});
    GameObject& body = GameObject::Create("Body", {.parent = &boss.transform()});
    auto& move = Move<Boss2_StraightBullet>(boss, "shoot3", "Boss2Shot");
    move.body = &body.transform();
    EXPECT_FALSE(move.canRotate);
    move.Action();
    EXPECT_TRUE(move.canRotate);
    // Stops on the frame of the first shot, which is when turning must end; the turn therefore has
    // only about 0.1 s to show.
    rt.StepUntil([] { return !Recorder::taken.empty(); }, 60);
    EXPECT_FALSE(move.canRotate);
    const Quaternion turned = body.transform().rotation();
    EXPECT_NE(turned, Quaternion::identity);
    // This half second takes in the later fire events, so the body must hold its rotation through
    // the rest of the volley as well.
    rt.Step(30);
    EXPECT_EQ(body.transform().rotation(), turned);
}

TEST_F(BossVolleyTest, TheSecondBossBulletPassesThroughItsTargetsAndIsTakenAwayAtAWallOrItsEnd) {
    for (bool wall : {true, false}) {
        SCOPED_TRACE(wall);
        hurt->hits.clear();
        PlaceHero({3, 0, 0});
        // Behind the wall: a bullet already taken away hurts nothing more.
        GameObject& behind = GameObject::Create("Behind", {.layer = LayerMask::NameToLayer("Hero")});
        behind.transform().SetPosition({12, 0, 0});
        behind.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        behind.AddComponent<CircleCollider2D>({.radius = 0.3f});
        Hurt& late = behind.AddComponent<Hurt>();
        // The wall at 8 stands between the hero at 3 and the second target at 12. With it the
        // second target must stay unhurt; without it the bullet must pass through both.
        GameObject* blocker = wall ? &Wall({8, 0, 0}) : nullptr;
        GameObject* shot = PoolingManager::GetObjectPooled(Templates::Get("Boss2Shot"), Vector3(0, 0, 0));
        ASSERT_NE(shot, nullptr);
        auto& bullet = *shot->GetComponent<BulletBoss2>();
        EXPECT_EQ(shot->GetComponent<IDamageable>(), nullptr);
        // Target layer and damage are set before Fire(), since the pooled bullet arrives without
        // this test's values.
        bullet.layerTarget = LayerMask::GetMask("Hero");
        bullet.damager.damage = 7;
        bullet.Fire({1, 0, 0});
        EXPECT_EQ(bullet.pointerMovement->goal, Vector3(20, 0, 0));
        // A drop in depth marks the moment the bullet is taken away. The limit of 240 steps is
        // twice the full flight time.
        rt.StepUntil([&] { return shot->transform().position().z < -1.0f; }, 240);
        // The tolerance covers the bullet's radius of 0.2 and the 0.17 units it travels in one
        // step.
        EXPECT_NEAR(shot->transform().position().x, wall ? 7.5f : 20.0f, 0.6f);
        // Sunk out of sight (a mover still flying draws it back toward its goal's depth).
        EXPECT_LT(shot->transform().position().z, -900.0f);
        EXPECT_EQ(hurt->hits, std::vector<float>{7.0f});
        // The bullet is hidden first and switched off later: it must still be active 100 steps
        // after sinking and inactive by 130.
        EXPECT_TRUE(shot->activeSelf());
        rt.Step(100);
        EXPECT_TRUE(shot->activeSelf());
        rt.Step(30);
        EXPECT_FALSE(shot->activeSelf());
        EXPECT_EQ(late.hits.size(), wall ? 0u : 1u);
        // Switched off so that neither this target nor the wall stands in the path of the next
        // pass.
        behind.SetActive(false);
        if (blocker) blocker->SetActive(false);
    }
}

TEST_F(BossVolleyTest, TheShellBreaksWhereItStopsAndHatchesOnTheBreakEvent) {
    struct Case {
        const char* shell;
        bool wall;
        float breakX;
        bool hatches;
    };
    for (Case c : {Case{"Shell", true, 7.5f, true}, Case{"Shell", false, 20.0f, true}, Case{"QuietShell", false, 20.0f, false}}) {
        SCOPED_TRACE(std::string(c.shell) + (c.wall ? " wall" : ""));
        Recorder::taken.clear();
        hurt->hits.clear();
        PlaceHero({3, 0, 0});
        GameObject* blocker = c.wall ? &Wall({8, 0, 0}) : nullptr;
        GameObject* shot = PoolingManager::GetObjectPooled(Templates::Get(c.shell), Vector3(0, 0, 0));
        ASSERT_NE(shot, nullptr);
        auto& shell = *shot->GetComponent<BulletSpawner>();
        EXPECT_EQ(shot->GetComponent<IDamageable>(), nullptr);
        shell.layerTarget = LayerMask::GetMask("Hero");
        shell.damager.damage = 5;
        // The same source is listed twice on purpose: entries count separately, so two hatchlings
        // must appear.
        shell.listEnemySources = {Templates::Get("Hatchling"), Templates::Get("Hatchling")};
        shell.Fire({1, 0, 0});
        // Drops the shell's own entry, made when it was taken from the pool, so what follows in
        // the list is hatchlings alone.
        Recorder::taken.clear();
        // Three seconds cover the longest case: 2 s of flight, then the 0.4 s break with its hatch
        // event 0.2 s in.
        rt.Step(180);
        EXPECT_EQ(hurt->hits, std::vector<float>{5.0f});
        if (c.hatches) {
            EXPECT_FALSE(shot->activeSelf());
            ASSERT_EQ(Recorder::taken.size(), 2u);
            for (const Taken& t : Recorder::taken) {
                EXPECT_NEAR(t.object->transform().position().x, c.breakX, 0.6f);
                EXPECT_EQ(t.object->GetComponent<Hatchling>()->inits, 1);
            }
        } else {
            // Without a hatch event the shell stays active where it broke, so the test has to
            // switch it off itself.
            EXPECT_TRUE(shot->activeSelf());
            EXPECT_NEAR(shot->transform().position().x, c.breakX, 0.6f);
            EXPECT_TRUE(Recorder::taken.empty());
            shot->SetActive(false);
        }
        if (blocker) blocker->SetActive(false);
        // Hatchlings are switched off before the next case, and their set-up count starts from
        // zero if they are taken again.
        for (const Taken& t : Recorder::taken) t.object->SetActive(false);
    }
}

TEST_F(BossVolleyTest, TheThirdBossHandsItsEnemiesToEveryShell) {
    GameObject& boss = Boss({0, 0, 0});
    auto& move = Move<Boss3_StraightBulletSpawn>(boss, "shoot3", "Shell");
    move.listEnemySources = {Templates::Get("Hatchling")};
    move.Action();
    // Five seconds leave ample time: the last shell leaves at 0.5 s, flies for about 2 s and
    // hatches 0.2 s into its break.
    rt.Step(300);
    int hatched = 0;
    // The list also holds the three shells, so hatchlings are picked out by name. One enemy source
    // in each of three shells gives 3.
    for (const Taken& t : Recorder::taken) hatched += t.object->name == "Hatchling";
    EXPECT_EQ(hatched, 3);
}

}  // namespace
