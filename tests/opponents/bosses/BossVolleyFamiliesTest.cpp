// The bosses' fans and rings, homing and curved shots, snow and ice, poison, fire balls,
// boomerangs, growing rings and the cluster strike, each on a stub boss whose attack animations
// hold one to three events, with the game's own projectile templates unless a case needs to
// count every bullet handed out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/damage/IBurn.h"
#include "battle/damage/IDamageable.h"
#include "battle/movement/CharacterPointerMovement.h"
#include "battle/movement/PathMovement.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/Burn.h"
#include "content/battle/BossVolleyTemplates.h"
#include "content/battle/EffectTemplates.h"
#include "content/battle/ProjectileTemplates.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/TrackEntry.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"
#include "engine/object/FindObjects.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "opponents/bosses/actions/Boss10_BulletCurve.h"
#include "opponents/bosses/actions/Boss10_RadianBulletAttack.h"
#include "opponents/bosses/actions/Boss12_SpawnBallFire.h"
#include "opponents/bosses/actions/Boss2_Attack.h"
#include "opponents/bosses/actions/Boss4_RadiusBullets.h"
#include "opponents/bosses/actions/Boss5_RadianBulletAttack.h"
#include "opponents/bosses/actions/Boss6_StraightBullet.h"
#include "opponents/bosses/actions/Boss7_RadianBulletAttack.h"
#include "opponents/bosses/actions/Boss8_IceSpike.h"
#include "opponents/bosses/actions/Boss8_SnowBullet.h"
#include "opponents/bosses/actions/Boss9_SnowBall.h"
#include "opponents/bosses/actions/Boss9_SnowBullet.h"
#include "opponents/bosses/actions/Boss_Bumerang.h"
#include "opponents/bosses/actions/Boss_ClusterBullets.h"
#include "opponents/bosses/actions/Boss_MatrixBullet.h"
#include "opponents/bosses/actions/Boss_RadiatingBullets.h"
#include "opponents/bosses/actions/Boss_ScatterPoison.h"
#include "opponents/bosses/projectiles/Boss2_BulletPoison.h"
#include "opponents/bosses/projectiles/BulletBoss2.h"
#include "opponents/bosses/projectiles/BulletCurve_Boss10.h"
#include "opponents/bosses/projectiles/BulletSnow.h"
#include "opponents/bosses/projectiles/BulletSnow_Boss8.h"
#include "opponents/bosses/projectiles/BulletTarget.h"
#include "opponents/bosses/projectiles/BulletTarget_Boss6.h"
#include "opponents/bosses/projectiles/Bullet_Boss12.h"
#include "opponents/bosses/projectiles/Bumerang.h"
#include "opponents/bosses/projectiles/IceSpike_Boss8.h"
#include "opponents/bosses/projectiles/MatrixBullet.h"
#include "opponents/support/BossFixture.h"

using namespace engine;

namespace {

// One simulation step in seconds. Time checks allow one or two of these, because an event can only
// be seen at the end of the step it falls in.
constexpr float kFrame = 1.0f / 60.0f;

struct Hit {
    float damage;
    float time;
};
// Notes the damage and the time of a hit and does nothing else: there is no health to run out, so
// the number of entries is the number of hits.
class Hurt : public Behaviour, public IDamageable {
public:
    std::vector<Hit> hits;
    // The number is copied out of the packet, so the record stays right if the packet is changed
    // or gone later.
    void TakeDamage(Damager* d) override { hits.push_back({d->damage, Time::time()}); }
};
// Takes both damage and burning and keeps them in separate lists, so a test can tell which of the
// two a blast chose. It is still found when a Hurt is asked for.
class Burnable : public Hurt, public IBurn {
public:
    std::vector<float> burns;
    void Burn(float time) override { burns.push_back(time); }
};

// Every straight bullet handed out, with when it was taken.
struct Taken {
    // Not owned. A pooled copy can be handed out again, in which case two entries name the same
    // object and its movement shows the latest flight.
    GameObject* object;
    float time;
};
// Records in OnEnable, so a reused copy counts as well as a new one. The list is static and
// outlives a test, which is why the fixture's constructor empties it.
class Recorder : public Behaviour {
public:
    static inline std::vector<Taken> taken;
    void OnEnable() override { taken.push_back({&gameObject(), Time::time()}); }
};

// The initialiser runs before the tests start, so the skeleton is registered once for all of them;
// the bool exists only to hold the call. The states differ in their number of fire events, which
// lets a case choose how often a move shoots per play: "two" fires at 0.1 and 0.3 s.
const bool skeletons = [] {
    AnimationAssets::AddSkeletons({SkeletonData{
        .name = "families_test",
        .animations = {{.name = "idle", .duration = 1.0f, .loop = true},
                       {.name = "one", .duration = 0.5f, .events = {{.name = "fire", .time = 0.1f}}},
                       {.name = "two", .duration = 0.5f, .events = {{.name = "fire", .time = 0.1f}, {.name = "fire", .time = 0.3f}}},
                       {.name = "three",
                        .duration = 0.6f,
                        .events = {{.name = "fire", .time = 0.1f}, {.name = "fire", .time = 0.3f}, {.name = "fire", .time = 0.5f}}}}}});
    return true;
}();

class BossVolleyFamiliesTest : public bosstest::BossFixture {
public:
    BossVolleyFamiliesTest() {
        Recorder::taken.clear();
        content::RegisterEffectTemplates();
        content::RegisterProjectileTemplates();
        content::RegisterBossVolleyTemplates();
        // A plain straight bullet for the tests that count or aim-check shots. Only this template
        // carries a Recorder, so bullets made from the game's own templates never show up in the
        // recorded list and have to be looked up by type.
        Templates::Register("Shot", []() -> GameObject& {
            auto& o = GameObject::Create("Shot", {.layer = LayerMask::NameToLayer("BulletEnemy")});
            o.AddComponent<Recorder>();
            o.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
            o.AddComponent<CircleCollider2D>({.radius = 0.1f, .isTrigger = true});
            o.AddComponent<PointerMovement>({.speed = 10.0f});
            o.AddComponent<Bullet>();
            return o;
        });
        // The hero gets a layer, a body and a collider here because the projectiles search by
        // layer mask and hit through physics. Being kinematic, it stays where a test puts it.
        hero->SetLayer(LayerMask::NameToLayer("Hero"));
        hero->AddComponent<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic, .gravityScale = 0.0f});
        hero->AddComponent<CircleCollider2D>({.radius = 0.3f});
        hurt = &hero->AddComponent<Hurt>();
        PlaceHero({10, 0, 0});
        Pools();
    }
    void PlaceHero(Vector3 at) { hero->transform().SetPosition(at); }
    static std::uint32_t HeroMask() { return LayerMask::GetMask("Hero"); }

    // An inactive stub boss at `at` with a skeleton and a muzzle 1 unit to its right.
    GameObject& Boss(Vector3 at = {}) {
        // Created switched off, so a test can add moves and set their fields before anything on
        // the boss is enabled; the test then switches it on itself.
        GameObject& boss = GameObject::Create("StubBoss", {.active = false});
        boss.transform().SetPosition(at);
        GameObject& skin = GameObject::Create("Skin", {.parent = &boss.transform()});
        skeleton = &skin.AddComponent<SkeletonAnimator>({.skeletonData = "families_test", .animationName = "idle"});
        // Both pointers now belong to the newest boss. In a test that makes several bosses, Move
        // and the track checks refer to the last one made.
        muzzle = &Point(boss, {1, 0, 0});
        return boss;
    }
    // The position is relative to the parent: a point at (1, 1) on a boss at (5, 5) lies at (6, 6)
    // in the world.
    static Transform& Point(GameObject& parent, Vector3 at) {
        GameObject& p = GameObject::Create("Point", {.parent = &parent.transform()});
        p.transform().SetLocalPosition(at);
        return p.transform();
    }
    template <typename T>
    T& Move(GameObject& boss, const char* state, const char* bullet = "Shot") {
        // The layer, the template and the state go in while the component is being added, the
        // muzzle right after. The muzzle is the one from the latest call of Boss, so that call has
        // to come first.
        T& move = boss.AddComponent<T>({.layerTarget = HeroMask(), .bulletSource = Templates::Get(bullet), .stateAttack = state});
        move.posAttack = muzzle;
        return move;
    }
    // Where a recorded shot is headed, as an angle in whole degrees around `from`.
    static float Heading(const Taken& t, Vector3 from) {
        const Vector3 goal = t.object->GetComponent<PointerMovement>()->goal;
        // The angle is taken from the given centre to the flight's goal, not from the muzzle, so
        // it says through which point of the circle the shot leaves. The factor turns radians into
        // degrees.
        float a = std::atan2(goal.y - from.y, goal.x - from.x) * 57.29578f;
        // atan2 gives -180 to 180, so negative angles are shifted by a turn: -10 becomes 350. The
        // limit of -0.5 keeps a heading of zero with a tiny rounding error at 0 instead of turning
        // it into 360.
        return std::round(a < -0.5f ? a + 360.0f : a);
    }
    std::vector<float> Headings(Vector3 from) const {
        std::vector<float> out;
        // Order is kept, so entries can be split into fans or rings by position.
        for (const Taken& t : Recorder::taken) out.push_back(Heading(t, from));
        return out;
    }
    template <typename T>
    static std::vector<T*> Live() {
        // The tests count on a copy that was switched off not being found, and use this as the
        // list of projectiles still in flight.
        return FindObjectsOfType<T>();
    }
    GameObject& Target(Vector3 at, bool burnable, float radius = 0.3f) {
        GameObject& o = GameObject::Create("Target", {.layer = LayerMask::NameToLayer("Hero")});
        o.transform().SetPosition(at);
        o.AddComponent<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic, .gravityScale = 0.0f});
        o.AddComponent<CircleCollider2D>({.radius = radius});
        // A burnable target is also a Hurt, so callers may ask either kind for its hits, but only
        // the burnable one for its burns.
        if (burnable) {
            o.AddComponent<Burnable>();
        } else {
            o.AddComponent<Hurt>();
        }
        return o;
    }
    GameObject& Wall(Vector3 at) {
        GameObject& wall = GameObject::Create("Wall", {.layer = LayerMask::NameToLayer("Wall")});
        wall.transform().SetPosition(at);
        wall.AddComponent<Rigidbody2D>({.bodyType = RigidbodyType2D::Static});
        wall.AddComponent<CircleCollider2D>({.radius = 0.5f});
        return wall;
    }
    template <typename T>
    T* Take(const char* name, Vector3 at) {
        // The copy may have been used before, so fields set on an earlier flight can still be
        // there. Null comes back when the pool gives nothing or the object lacks the component.
        GameObject* o = PoolingManager::GetObjectPooled(Templates::Get(name), at);
        return o ? o->GetComponent<T>() : nullptr;
    }

    Hurt* hurt = nullptr;
    // Null until Boss has been called.
    SkeletonAnimator* skeleton = nullptr;
    Transform* muzzle = nullptr;
};

TEST_F(BossVolleyFamiliesTest, NumberedMovesAreReducedAndSharedOnesRaw) {
    // Takes a fifth off the numbered bosses' moves: 1000 becomes 800. The shared moves ignore it
    // and stay at 1000, which is the split this test guards.
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
    GameObject& boss = Boss();
    struct Case {
        const char* move;
        // The moves are of different types, so each case carries a small function that reads its
        // packet when the loop gets there.
        std::function<Damager()> read;
        float damage;
    };
    auto& fan = boss.AddComponent<Boss_RadiatingBullets>();
    auto& ring = boss.AddComponent<Boss4_RadiusBullets>();
    auto& arcs = boss.AddComponent<Boss10_BulletCurve>();
    auto& snow = boss.AddComponent<Boss8_SnowBullet>();
    auto& lob = boss.AddComponent<Boss2_Attack>();
    auto& balls = boss.AddComponent<Boss12_SpawnBallFire>();
    auto& bumerang = boss.AddComponent<Boss_Bumerang>();
    auto& cluster = boss.AddComponent<Boss_ClusterBullets>();
    auto& rings = boss.AddComponent<Boss_MatrixBullet>();
    // Has to be set, as this move starts at 0; the others in the table are left at the 1000 they
    // start with.
    rings.damage = 1000.0f;
    for (const Case& c : {Case{"fan", [&] { return fan.damager(); }, 1000}, Case{"ring", [&] { return ring.damager(); }, 800},
                          Case{"arcs", [&] { return arcs.damager(); }, 800}, Case{"snow", [&] { return snow.damager(); }, 800},
                          Case{"lob", [&] { return lob.damager(); }, 800}, Case{"balls", [&] { return balls.damager(); }, 800},
                          Case{"bumerang", [&] { return bumerang.damager(); }, 1000},
                          Case{"cluster", [&] { return cluster.damager(); }, 1000},
                          Case{"rings", [&] { return rings.damager(); }, 1000}}) {
        SCOPED_TRACE(c.move);
        EXPECT_FLOAT_EQ(c.read().damage, c.damage);
    }
    // Set on the template or nothing: the rings and the trail have no damage of their own.
    EXPECT_FLOAT_EQ(Boss_MatrixBullet().damage, 0.0f);
    EXPECT_FLOAT_EQ(Boss_ScatterPoison().damage, 0.0f);
}

TEST_F(BossVolleyFamiliesTest, EachNumberedMovePlaysOnItsTrackFallsBackWithItsMixAndReturnsItsPace) {
    struct Case {
        const char* move;
        // Returns the common base, so that the loop can start moves of twelve types in the same
        // way. The fixture is passed in because the functions capture nothing.
        std::function<BossAimedShot&(BossVolleyFamiliesTest&, GameObject&)> add;
        float pace;
        int track;
        float mix;
        // How many times the move repeats its animation in a single action.
        int plays;
    };
    using T = BossVolleyFamiliesTest;
    const std::vector<Case> cases{
        {"Boss4_RadiusBullets", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss4_RadiusBullets>(b, "one"); }, 10, 1, 0.2f, 3},
        {"Boss5_RadianBulletAttack", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss5_RadianBulletAttack>(b, "one"); }, 4.5f, 1, 0.2f, 1},
        {"Boss7_RadianBulletAttack", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss7_RadianBulletAttack>(b, "one"); }, 6, 1, 0.2f, 1},
        {"Boss10_RadianBulletAttack", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss10_RadianBulletAttack>(b, "one"); }, 6, 1, 0, 1},
        {"Boss6_StraightBullet", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss6_StraightBullet>(b, "one"); }, 6, 1, 0.2f, 1},
        {"Boss9_SnowBall", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss9_SnowBall>(b, "one"); }, 4, 1, 0, 1},
        {"Boss10_BulletCurve", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss10_BulletCurve>(b, "one"); }, 5, 1, 0, 1},
        {"Boss8_SnowBullet", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss8_SnowBullet>(b, "one"); }, 6, 1, 0, 3},
        {"Boss9_SnowBullet", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss9_SnowBullet>(b, "one"); }, 9, 1, 0, 3},
        {"Boss8_IceSpike", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss8_IceSpike>(b, "one"); }, 3, 2, 0, 1},
        {"Boss2_Attack", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss2_Attack>(b, "one"); }, 3, 1, 0.2f, 1},
        {"Boss12_SpawnBallFire", [](T& t, GameObject& b) -> BossAimedShot& { return t.Move<Boss12_SpawnBallFire>(b, "one"); }, 3, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        GameObject& boss = Boss();
        BossAimedShot& move = c.add(*this, boss);
        boss.SetActive(true);
        EXPECT_TRUE(move.CanAction());
        EXPECT_FLOAT_EQ(move.Action(), c.pace);
        const AnimationState& state = skeleton->state();
        // Each play of 0.5 s, one after the other; then the track falls back over the mix.
        for (int play = 0; play < c.plays; ++play) {
            ASSERT_NE(state.GetCurrent(c.track), nullptr);
            EXPECT_EQ(state.GetCurrent(c.track)->animationName(), "one");
            rt.Step(30);
        }
        // One step past the end of the last play, so that the switch to the fallback has happened.
        rt.Step(1);
        const TrackEntry* after = state.GetCurrent(c.track);
        // With a mix the track holds an empty animation that blends in over 0.2 s. Without one
        // there is nothing to blend, and both a cleared track and an empty entry are accepted.
        if (c.mix > 0) {
            ASSERT_NE(after, nullptr);
            EXPECT_TRUE(after->isEmpty());
            EXPECT_FLOAT_EQ(after->mixDuration(), c.mix);
        } else {
            EXPECT_TRUE(after == nullptr || after->isEmpty());
        }
        // Stops this boss before the next is built, so that it cannot go on acting during the next
        // case.
        boss.SetActive(false);
    }
}

TEST_F(BossVolleyFamiliesTest, TheSharedFanSpreadsFortyDegreesAroundTheAimTwicePerPass) {
    struct Case {
        Vector3 hero;
        // Headings in firing order, from 20 degrees left of the aim to 20 right in steps of 10.
        // For a hero on the right the last two are -10 and -20, which read as 350 and 340.
        std::vector<float> fan;
    };
    for (const Case& c : {Case{{10, 0, 0}, {20, 10, 0, 350, 340}}, Case{{0, 10, 0}, {110, 100, 90, 80, 70}},
                          // On the boss's centre: the zero aim centres the fan on the up axis.
                          Case{{0, 0, 0}, {110, 100, 90, 80, 70}}}) {
        SCOPED_TRACE(c.fan[0]);
        Recorder::taken.clear();
        PlaceHero(c.hero);
        GameObject& boss = Boss();
        auto& fan = boss.AddComponent<Boss_RadiatingBullets>({.layerTarget = HeroMask(), .bulletSource = Templates::Get("Shot")});
        fan.posAttack = muzzle;
        boss.SetActive(true);
        const float start = Now();
        EXPECT_FLOAT_EQ(fan.Action(), 11.0f);
        // No step has run since Action, so the first fan is fired inside the call itself and waits
        // for no animation event.
        EXPECT_EQ(Headings({0, 0, 0}), c.fan);
        // The hero moves during the half second between the two fans of a pass: the second keeps
        // the first one's aim; the next pass aims anew.
        PlaceHero({-c.hero.x, -c.hero.y, 0});
        // Just over half a second: the second fan is out, and nothing else.
        rt.Step(31);
        const std::vector<float> second = Headings({0, 0, 0});
        ASSERT_EQ(second.size(), 10u);
        EXPECT_EQ(std::vector<float>(second.begin() + 5, second.end()), c.fan);
        // Brings the total to 331 steps, about 5.52 s, just past the third fan at 5.5 s.
        rt.Step(60 * 5);
        ASSERT_EQ(Recorder::taken.size(), 15u);
        const std::vector<float> third = Headings({0, 0, 0});
        // Turning the hero's place around the boss moves it to the other side, so the new aim must
        // differ. A hero on the centre does not move by this and would give the same fan again, so
        // that case is left out.
        if (c.hero != Vector3(0, 0, 0)) {
            EXPECT_NE(std::vector<float>(third.begin() + 10, third.end()), c.fan);
        }
        rt.Step(60);
        ASSERT_EQ(Recorder::taken.size(), 20u);
        for (std::size_t i = 0; i < 20; ++i) {
            // The start of each fan in seconds. Integer division by five turns the bullet's index
            // into its fan: bullets 5 to 9 belong to the one at 0.5 s.
            const float at[] = {0.0f, 0.5f, 5.5f, 6.0f};
            EXPECT_NEAR(Recorder::taken[i].time - start, at[i / 5], 1.5f * kFrame);
        }
        // The move stays busy after its last fan. At about 6.5 s it is still acting; at 11.5 s,
        // past the 11 s it returned, it no longer is.
        EXPECT_TRUE(fan.action);
        rt.Step(60 * 5);
        EXPECT_FALSE(fan.action);
        boss.SetActive(false);
    }
}

TEST_F(BossVolleyFamiliesTest, RingsAreFixedInWorldSpaceOneRingPerEvent) {
    struct Case {
        const char* name;
        std::function<void(BossVolleyFamiliesTest&, GameObject&)> add;
        // For the fourth boss 3 plays x 2 events x 10 bullets = 60. With no plays asked for
        // nothing may be fired, and the tenth boss fires one bullet per muzzle at its single
        // event.
        std::size_t bullets;
        std::vector<float> firstRing;
    };
    const std::vector<Case> cases{
        {"4: three plays of two events", [](BossVolleyFamiliesTest& t, GameObject& b) { t.Move<Boss4_RadiusBullets>(b, "two"); }, 60,
         {0, 36, 72, 108, 144, 180, 216, 252, 288, 324}},
        {"4: countFire 0", [](BossVolleyFamiliesTest& t, GameObject& b) { t.Move<Boss4_RadiusBullets>(b, "two").countFire = 0; }, 0, {}},
        {"10: six muzzles", [](BossVolleyFamiliesTest& t, GameObject& b) {
             // The six points are uneven around the boss, so a bullet that took the wrong muzzle
             // or flew straight outward would miss the goal worked out below.
             t.Move<Boss10_RadianBulletAttack>(b, "one").posAttacks = {&Point(b, {1, 1, 0}), &Point(b, {-1, 1, 0}), &Point(b, {-1, -1, 0}),
                                                                       &Point(b, {1, -1, 0}), &Point(b, {0, 2, 0}), &Point(b, {0, -2, 0})};
         }, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder::taken.clear();
        GameObject& boss = Boss({5, 5, 0});
        c.add(*this, boss);
        boss.SetActive(true);
        // Reached through the interface because the loop does not know which type the case added.
        boss.GetComponent<IBossAction>()->Action();
        // Two seconds, longer than the three plays of 0.5 s, so a fourth play would be caught as
        // extra bullets.
        rt.Step(120);
        ASSERT_EQ(Recorder::taken.size(), c.bullets);
        // An empty list marks a case without a ring to compare. Where there is one, the angles
        // start at 0 whatever the hero's place, since the ring is not aimed.
        if (!c.firstRing.empty()) {
            const std::vector<float> all = Headings({5, 5, 0});
            EXPECT_EQ(std::vector<float>(all.begin(), all.begin() + 10), c.firstRing);
        }
        boss.SetActive(false);
    }
    // The tenth boss's bullet i leaves muzzle i toward the point 15 units out at i x 60 degrees.
    const std::vector<Vector3> muzzles{{6, 6, 0}, {4, 6, 0}, {4, 4, 0}, {6, 4, 0}, {5, 7, 0}, {5, 3, 0}};
    // Reads the shots left by the last case of the loop above, so the six-muzzle case has to stay
    // last in the table.
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const PointerMovement& mover = *Recorder::taken[i].object->GetComponent<PointerMovement>();
        const float a = static_cast<float>(i) * 60.0f * 0.017453292f;
        const Vector3 point(5 + 15 * std::cos(a), 5 + 15 * std::sin(a), 0);
        // The direction runs from the muzzle to the point, not from the boss, and the goal lies 20
        // units along it. For bullet 0 the point is (20, 5) and the muzzle (6, 6), so the goal is
        // about (25.95, 4.58).
        const Vector3 expected = muzzles[i] + (point - muzzles[i]).normalized() * 20.0f;
        EXPECT_NEAR(mover.goal.x, expected.x, 1e-3f);
        EXPECT_NEAR(mover.goal.y, expected.y, 1e-3f);
    }
}

TEST_F(BossVolleyFamiliesTest, AMissingPartLogsOneErrorNamingTheBossAndTheMoveAndFiresNothing) {
    // Forgets which once-only messages have been logged, so that one already given elsewhere in
    // the run is still recorded here.
    Log::ForgetOnceKeys();
    LogCapture log;
    GameObject& boss = Boss();
    auto& ring = Move<Boss10_RadianBulletAttack>(boss, "two");
    // One muzzle short of the six needed: a partly filled list must stop the whole ring, not fire
    // five bullets.
    ring.posAttacks = {muzzle, muzzle, muzzle, muzzle, muzzle};
    auto& arcs = Move<Boss10_BulletCurve>(boss, "two", "BulletCurveBoss10");
    // This one has its muzzle but no bullet template, and the arcs above have their template but
    // no muzzles, so each move lacks a different part.
    auto& fan = boss.AddComponent<Boss_RadiatingBullets>({.layerTarget = HeroMask()});
    fan.posAttack = muzzle;
    boss.SetActive(true);
    for (IBossAction* move : std::vector<IBossAction*>{&ring, &arcs, &fan}) move->Action();
    rt.Step(60);
    EXPECT_TRUE(Recorder::taken.empty());
    EXPECT_TRUE(Live<BulletCurve>().empty());
    int lacks = 0;
    // The comparison adds 1 for a matching error and 0 otherwise. The second of steps holds two
    // fire events in "two", so a move that complained at each event would push the count above
    // three.
    for (const LogRecord& r : log.records()) lacks += r.level == LogLevel::Error && r.text.find(" lacks ") != std::string::npos;
    EXPECT_EQ(lacks, 3);
    EXPECT_TRUE(log.Contains("StubBoss: Boss10_RadianBulletAttack lacks six muzzles"));
    EXPECT_TRUE(log.Contains("StubBoss: Boss10_BulletCurve lacks four muzzles"));
    EXPECT_TRUE(log.Contains("StubBoss: Boss_RadiatingBullets lacks its projectile template"));
}

TEST_F(BossVolleyFamiliesTest, TheSpreadsLeaveOutwardThroughEachMuzzle) {
    for (bool seventh : {false, true}) {
        SCOPED_TRACE(seventh);
        Recorder::taken.clear();
        GameObject& boss = Boss();
        // The muzzles lie straight up, left and down from the boss, so a bullet leaving outward
        // has the angle of its own muzzle: 90, 180 and 270 in list order.
        std::vector<Ref<Transform>> muzzles{&Point(boss, {0, 2, 0}), &Point(boss, {-2, 0, 0}), &Point(boss, {0, -2, 0})};
        if (seventh) {
            Move<Boss7_RadianBulletAttack>(boss, "one").posAttacks = muzzles;
        } else {
            // Both moves share one set of muzzles and one expectation; only the type differs
            // between the passes.
            Move<Boss5_RadianBulletAttack>(boss, "one").posAttacks = muzzles;
        }
        boss.SetActive(true);
        boss.GetComponent<IBossAction>()->Action();
        // The whole 0.5 s of the animation, whose single event comes at 0.1 s.
        rt.Step(30);
        EXPECT_EQ(Headings({0, 0, 0}), (std::vector<float>{90, 180, 270}));
        boss.SetActive(false);
    }
}

TEST_F(BossVolleyFamiliesTest, TheTenthBossArcsCycleMuzzlesAndSidesAndBlowUpOnTouchOrAtTheEnd) {
    // Far enough off that none of the five arcs has ended when they are counted.
    PlaceHero({0, 12, 0});
    GameObject& boss = Boss();
    auto& arcs = Move<Boss10_BulletCurve>(boss, "three", "BulletCurveBoss10");
    // Each muzzle has its own x, so the first point of a path tells which muzzle the shot came
    // from.
    arcs.posAttacks = {&Point(boss, {1, 0, 0}), &Point(boss, {2, 0, 0}), &Point(boss, {3, 0, 0}), &Point(boss, {4, 0, 0})};
    boss.SetActive(true);
    arcs.Action();
    // Past the 0.6 s of "three", so all three events have fired. The second action then gets 20
    // steps, about 0.33 s, which covers its events at 0.1 and 0.3 s and makes five shots.
    rt.Step(40);
    arcs.Action();
    rt.Step(20);
    // Five shots in flight: muzzles 0 to 3 and 0 again, bent +4, -4, +4, -4, +4.
    std::vector<BulletCurve*> shots = Live<BulletCurve>();
    ASSERT_EQ(shots.size(), 5u);
    std::vector<float> starts, curves;
    for (BulletCurve* s : shots) {
        starts.push_back(s->pathMovement->points.front().x);
        curves.push_back(s->curve);
        EXPECT_EQ(s->pathMovement->points.size(), 101u);
        EXPECT_FLOAT_EQ(s->Range, 2.0f);
    }
    // Sorted because the order in which live objects are found is not relied on. The repeated 1 is
    // the fifth shot starting over at the first muzzle.
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<float>{1, 1, 2, 3, 4}));
    // The counter carries over from one action to the next and wraps at four: after five shots it
    // points at the second muzzle.
    EXPECT_EQ(arcs.count, 1);
    // Clears the sky, so these arcs cannot hit the targets placed below.
    for (BulletCurve* s : shots) s->gameObject().SetActive(false);

    struct Case {
        const char* name;
        bool touches;
    };
    for (Case c : {Case{"touches the hero on the way", true}, Case{"reaches its end", false}}) {
        SCOPED_TRACE(c.name);
        hurt->hits.clear();
        // An arc from the origin to (10, 0) bent to the left passes (5, 2).
        PlaceHero(c.touches ? Vector3(5, 2, 0) : Vector3(50, 50, 0));
        GameObject& near = Target(c.touches ? Vector3(6, 2.5f, 0) : Vector3(10, 1, 0), true);
        GameObject& plain = Target(c.touches ? Vector3(4.5f, 2.5f, 0) : Vector3(9, -1, 0), false);
        // Outside the blast in both cases: 4 units from the touch at (5, 2) and 3 units from the
        // end at (10, 0), against a range of 2. The other two targets are within about 1.1 units
        // of either.
        GameObject& far = Target(c.touches ? Vector3(5, 6, 0) : Vector3(13, 0, 0), true);
        auto* shot = Take<BulletCurve_Boss10>("BulletCurveBoss10", {0, 0, 0});
        ASSERT_NE(shot, nullptr);
        shot->layerTarget = HeroMask();
        shot->damager = Damager{.damage = 9};
        // The shot is taken without its boss, so the range and the bend that the move would hand
        // over are set here, before Fire lays out the path.
        shot->Range = 2.0f;
        shot->curve = 4.0f;
        shot->Fire({10, 0, 0});
        rt.StepUntil([&] { return !shot->gameObject().activeSelf(); }, 600);
        const Vector3 at = shot->transform().position();
        // The tolerance is wide because the shot stops when the colliders meet, which is before
        // its centre reaches the hero's.
        EXPECT_NEAR(at.x, c.touches ? 5.0f : 10.0f, 0.8f);
        // One hit even when the hero was touched: touch and blast do not both count.
        EXPECT_EQ(hurt->hits.size(), c.touches ? 1u : 0u);
        // A target that can burn gets two seconds of burning, while the plain one beside it takes
        // a single hit.
        EXPECT_EQ(near.GetComponent<Burnable>()->burns, std::vector<float>{2.0f});
        EXPECT_EQ(plain.GetComponent<Hurt>()->hits.size(), 1u);
        EXPECT_TRUE(far.GetComponent<Burnable>()->burns.empty());
        for (GameObject* o : {&near, &plain, &far}) o->SetActive(false);
    }
}

TEST_F(BossVolleyFamiliesTest, HomingBulletsEndAtTheirLifeOrWhenShotAndAReusedCopyIsNotCutShort) {
    // Too far to be reached in a bullet's life, so any end seen here is by time or by the shot.
    PlaceHero({30, 0, 0});
    auto* first = Take<BulletTarget_Boss6>("BulletTargetBoss6", {0, 0, 0});
    ASSERT_NE(first, nullptr);
    first->layerTarget = HeroMask();
    first->Fire(hero->transform());
    // Read from the copy, so the check follows the template when its life is changed.
    const float life = first->timeLife;
    rt.Step(30);
    // Shot down half a second in: a burst, no damage.
    Damager shot{.damage = 5};
    first->TakeDamage(&shot);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(hurt->hits.empty());
    // The burst shows as a live particle system.
    EXPECT_FALSE(Live<ParticleSystem>().empty());
    // The same copy, fired again, lives its whole life: the old schedule went with the old flight.
    auto* again = Take<BulletTarget_Boss6>("BulletTargetBoss6", {0, 0, 0});
    // Stops the test if the pool hands out another copy, since the timing below proves something
    // only on the one used before.
    ASSERT_EQ(again, first);
    again->Fire(hero->transform());
    const float start = Now();
    rt.StepUntil([&] { return !again->gameObject().activeSelf(); }, 600);
    // Measured from the second Fire. Had the timer of the first flight survived, the copy would go
    // out about half a second too early.
    EXPECT_NEAR(Now() - start, life, 2.0f * kFrame);
    EXPECT_TRUE(hurt->hits.empty());

    // The snowball grows 0.003 a step from 1 and rumbles once a second.
    auto* ball = Take<BulletTarget>("SnowBallBoss9", {0, 0, 0});
    ASSERT_NE(ball, nullptr);
    ball->Fire(hero->transform());
    rt.Step(100);
    // After 100 steps the scale should be about 1.303. The tolerance is a little over one step's
    // growth, so a step more or less does not matter.
    EXPECT_NEAR(ball->transform().localScale().x, 1.0f + 0.003f * 101, 0.004f);
}

TEST_F(BossVolleyFamiliesTest, AHomingBulletHurtsWhatItTouchesAndGoesOn) {
    PlaceHero({3, 0, 0});
    GameObject& boss = Boss();
    // The bullet comes from the game's own template and gets its packet from the move, whose 1000
    // arrives whole because no upgrade is set.
    auto& move = Move<Boss6_StraightBullet>(boss, "one", "BulletTargetBoss6");
    boss.SetActive(true);
    move.Action();
    rt.StepUntil([&] { return !hurt->hits.empty(); }, 240);
    ASSERT_EQ(hurt->hits.size(), 1u);
    // From the muzzle at x = 1 the bullet has 2 units to go, and four seconds are allowed for
    // them.
    EXPECT_FLOAT_EQ(hurt->hits[0].damage, 1000.0f);
}

TEST_F(BossVolleyFamiliesTest, TheBigSnowballSplitsUnlessItHitsAndAWallSplitsAndBurstsIt) {
    struct Case {
        const char* name;
        Vector3 hero;
        bool wall;
        std::size_t hits;
        std::size_t splinters;
        // Checked only when above zero; the other cases end by contact, at a time that is not
        // tested.
        float splitAfter;
        std::size_t besideHits;
    };
    for (const Case& c : {Case{"meets nothing", {50, 50, 0}, false, 0, 8, 1.5f, 0}, Case{"hits the hero", {3, 0, 0}, false, 2, 0, 0, 1},
                          Case{"meets a wall", {50, 50, 0}, true, 0, 8, -1, 1}}) {
        SCOPED_TRACE(c.name);
        hurt->hits.clear();
        PlaceHero(c.hero);
        // Null when the case has no wall, so the clean-up at the end asks first.
        GameObject* wall = c.wall ? &Wall({3, 0, 0}) : nullptr;
        // Beside the wall and the hero: caught by a burst there.
        GameObject& beside = Target({3, 1.2f, 0}, false);
        auto* big = Take<BulletSnow_Boss8>("BulletSnowBoss8", {0, 0, 0});
        ASSERT_NE(big, nullptr);
        big->layerTarget = HeroMask();
        big->damager = Damager{.damage = 4};
        // The target lies beyond both the hero and the wall at x = 3, so the ball has to run into
        // them on its way.
        big->Fire({10, 0, 0});
        const float start = Now();
        rt.StepUntil([&] { return !big->gameObject().activeSelf(); }, 300);
        if (c.splitAfter > 0) {
            EXPECT_NEAR(Now() - start, c.splitAfter, 1.5f * kFrame);
        }
        // The hero is hit twice, by the ball and by its burst, while the target beside it gets the
        // burst alone. A ball that meets nothing splits without a burst and hurts neither.
        EXPECT_EQ(hurt->hits.size(), c.hits);
        EXPECT_EQ(beside.GetComponent<Hurt>()->hits.size(), c.besideHits);
        std::vector<float> headings;
        for (BulletSnow* s : Live<BulletSnow>()) {
            const Vector3 from = s->transform().position();
            // The heading is taken from the splinter's own place, since the split happens wherever
            // the big ball ended.
            const Vector3 goal = s->pointerMovement->goal;
            float a = std::atan2(goal.y - from.y, goal.x - from.x) * 57.29578f;
            headings.push_back(std::round(a < -0.5f ? a + 360.0f : a));
            // Splinters carry the big ball's damage on undivided.
            EXPECT_FLOAT_EQ(s->damager.damage, 4.0f);
        }
        std::sort(headings.begin(), headings.end());
        EXPECT_EQ(headings.size(), c.splinters);
        if (c.splinters) {
            EXPECT_EQ(headings, (std::vector<float>{0, 45, 90, 135, 180, 225, 270, 315}));
        }
        // Splinters still flying would be counted in the next case, and the old target and wall
        // would stand in its way.
        for (BulletSnow* s : Live<BulletSnow>()) s->gameObject().SetActive(false);
        beside.SetActive(false);
        if (wall) wall->SetActive(false);
    }
    // Fired again, a copy that burst on the hero never splits by its old schedule.
    PlaceHero({50, 50, 0});
    auto* reused = Take<BulletSnow_Boss8>("BulletSnowBoss8", {0, 0, 0});
    reused->Fire({10, 0, 0});
    // One second, short of the 1.5 s after which a ball splits. If the ball is gone by now, a
    // timer from an earlier flight has ended it.
    rt.Step(60);
    EXPECT_TRUE(reused->gameObject().activeSelf());
    EXPECT_EQ(Live<BulletSnow_Boss8>().size(), 1u);
}

TEST_F(BossVolleyFamiliesTest, TheNinthBossThrowsItsSnowAtTheHeroAndFortyFiveDegreesEitherSide) {
    // Puts the hero exactly 10 units from the muzzle at x = 1, which makes the aim (10, 0).
    PlaceHero({11, 0, 0});
    GameObject& boss = Boss();
    auto& move = Move<Boss9_SnowBullet>(boss, "one", "BulletSnow");
    boss.SetActive(true);
    move.Action();
    // Enough for the event at 0.1 s of the first play but not for the next play at 0.5 s, so three
    // balls mean one throw.
    rt.Step(10);
    std::vector<BulletSnow*> balls = Live<BulletSnow>();
    ASSERT_EQ(balls.size(), 3u);
    std::vector<float> headings;
    for (BulletSnow* b : balls) {
        const Vector3 goal = b->pointerMovement->goal;
        // Measured from the muzzle and not wrapped, so the right-hand ball reads -45 instead of
        // 315.
        headings.push_back(std::round(std::atan2(goal.y, goal.x - 1.0f) * 57.29578f));
    }
    EXPECT_EQ(headings, (std::vector<float>{0, 45, -45}));
    // The aim keeps its length of 10, and it starts at the muzzle, not at the boss's centre.
    EXPECT_EQ(move.direction, Vector2(10, 0));
}

TEST_F(BossVolleyFamiliesTest, TheIceRingHitsWhatIsInsideEachOfItsFiveSteps) {
    struct Case {
        Vector3 hero;
        // Each step hurts those within its own reach. One unit from the boss all five count, at 5
        // units two do, and at 7 none gets that far.
        std::size_t hits;
    };
    for (Case c : {Case{{5, 0, 0}, 2}, Case{{1, 0, 0}, 5}, Case{{7, 0, 0}, 0}}) {
        SCOPED_TRACE(c.hero.x);
        hurt->hits.clear();
        PlaceHero(c.hero);
        GameObject& boss = Boss();
        auto& move = Move<Boss8_IceSpike>(boss, "one", "IceSpikeBoss8");
        move.warningObj = Templates::Get("IceSpikeWarning");
        boss.SetActive(true);
        EXPECT_FLOAT_EQ(move.Action(), 3.0f);
        // The warning is made and shown by Action itself, before any step has run, and is gone
        // again within the second.
        ASSERT_TRUE(move.warning);
        EXPECT_TRUE(move.warning->activeSelf());
        EXPECT_EQ(skeleton->state().GetCurrent(2)->animationName(), "one");
        rt.Step(60);
        EXPECT_FALSE(move.warning->activeSelf());
        EXPECT_EQ(hurt->hits.size(), c.hits);
        boss.SetActive(false);
    }
}

TEST_F(BossVolleyFamiliesTest, ThePoisonLandsWhereTheHeroStoodAndItsPoolHurtsForEightAndAHalfSeconds) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 50}});
    PlaceHero({6, 0, 0});
    GameObject& boss = Boss();
    auto& lob = Move<Boss2_Attack>(boss, "one", "BulletPoisonBoss2");
    // Halved by the upgrade, which gives the 5 checked on the pool's first hit.
    lob.damage = 10;
    boss.SetActive(true);
    EXPECT_FLOAT_EQ(lob.Action(), 3.0f);
    // The boss may still turn after the move has started; by the landing this must have been taken
    // away.
    EXPECT_TRUE(lob.canRotate);
    // The hero steps aside, then comes back after the landing to stand in the pool.
    PlaceHero({6, 8, 0});
    // Waits for the pool and not for the bullet, because the landing place and the pool's life are
    // what is measured. The hero left before the first step, so a pool at (6, 0) shows that the
    // spot was taken when the move began and not at the fire event.
    rt.StepUntil([] { return !FindObjectsOfType<Burn>().empty(); }, 300);
    EXPECT_FALSE(lob.canRotate);
    std::vector<Burn*> pools = FindObjectsOfType<Burn>();
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_NEAR(pools[0]->transform().position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(pools[0]->transform().position().y, 0.0f, 1e-3f);
    EXPECT_TRUE(hurt->hits.empty());
    // The hero steps in right after the landing, so the hits are counted over the pool's whole
    // life.
    PlaceHero({6, 0, 0});
    const float landed = Now();
    rt.StepUntil([&] { return !pools[0]->gameObject().activeSelf(); }, 60 * 10);
    EXPECT_NEAR(Now() - landed, 8.5f, 0.05f);
    ASSERT_FALSE(hurt->hits.empty());
    EXPECT_FLOAT_EQ(hurt->hits[0].damage, 5.0f);
    // The hits stop about half a second before the pool goes. Eight seconds at one hit every 0.1 s
    // make the 80 expected below.
    EXPECT_NEAR(hurt->hits.back().time - landed, 8.0f, 0.15f);
    EXPECT_NEAR(static_cast<float>(hurt->hits.size()), 80.0f, 2.0f);
}

TEST_F(BossVolleyFamiliesTest, TheTrailLaysAPoolPerUnitWalkedOrEveryFifteenSecondsStandingStill) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 50}});
    PlaceHero({50, 50, 0});
    GameObject& boss = Boss({0.5f, 0, 0});
    // The damage must reach the pools as 7: the 50 percent upgrade is on, and this move ignores
    // it.
    boss.AddComponent<Boss_ScatterPoison>({.poisonSource = Templates::Get("PoisonPool"), .layerTarget = HeroMask(), .damage = 7});
    boss.SetActive(true);
    // Three units in a straight line, a tenth of a unit a frame.
    for (int i = 0; i < 30; ++i) {
        boss.transform().SetPosition({0.5f + 0.1f * static_cast<float>(i + 1), 0, 0});
        rt.Step();
    }
    // One at the start (more than a unit from the origin) and one per unit walked.
    EXPECT_EQ(FindObjectsOfType<Burn>().size(), 3u);
    std::vector<Burn*> pools = FindObjectsOfType<Burn>();
    EXPECT_FLOAT_EQ(pools[0]->damager.damage, 7.0f);
    // Cleared so that the count below starts from none.
    for (Burn* p : pools) p->gameObject().SetActive(false);
    // Standing still: one pool every 15 s, each lasting 15.5 s, so never more than two at once.
    std::size_t most = 0;
    // Forty seconds, watched frame by frame: two pools overlap for only half a second, which a
    // look at the end could miss.
    for (int i = 0; i < 60 * 40; ++i) {
        rt.Step();
        most = std::max(most, FindObjectsOfType<Burn>().size());
    }
    EXPECT_EQ(most, 2u);
}

TEST_F(BossVolleyFamiliesTest, FireBallsLightOneAfterAnotherAndBurnOutOnlyOnATarget) {
    PlaceHero({50, 50, 0});
    GameObject& boss = Boss();
    auto& move = Move<Boss12_SpawnBallFire>(boss, "two");
    GameObject& ring = GameObject::Create("Ring", {.parent = &boss.transform()});
    std::vector<Bullet_Boss12*> balls;
    for (int i = 0; i < 8; ++i) {
        GameObject& b = GameObject::Create("Ball", {.parent = &ring.transform(), .layer = LayerMask::NameToLayer("BulletEnemy"), .active = false});
        // The balls stand one unit apart. Ball and hero each have a radius of 0.3 and meet at 0.6,
        // so a hero placed on one ball cannot touch its neighbours.
        b.transform().SetLocalPosition({2, static_cast<float>(i), 0});
        b.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        b.AddComponent<CircleCollider2D>({.radius = 0.3f, .isTrigger = true});
        balls.push_back(&b.AddComponent<Bullet_Boss12>({.layerTarget = HeroMask()}));
    }
    // The move finds its balls as children of this object. They start switched off, and lighting
    // one means switching it on.
    move.parentBallFire = &ring.transform();
    boss.SetActive(true);
    move.Action();
    // The animation's first event is at 0.1 s; the eighth ball lights 2.1 s after it.
    rt.StepUntil([&] { return balls[0]->gameObject().activeSelf(); }, 60);
    const float first = Now();
    rt.StepUntil([&] { return balls[7]->gameObject().activeSelf(); }, 240);
    // Seven gaps between eight balls, 0.3 s each, make the 2.1 s.
    EXPECT_NEAR(Now() - first, 2.1f, 1.5f * kFrame);
    // A second event runs a second lighting alongside; nothing goes out by time or at a wall.
    GameObject& wall = Wall({2, 3, 0});
    // The wall stands right on the fourth ball for these five seconds, so a ball that could go out
    // at a wall would have done so.
    rt.Step(60 * 5);
    for (Bullet_Boss12* b : balls) EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(balls[0]->damager.damage, 1000.0f);
    wall.SetActive(false);
    // The hero touches one ball: one hit, that ball goes out, the others stay lit.
    PlaceHero(balls[5]->transform().position());
    // Leaves time for the contact to be noticed and handled.
    rt.Step(2);
    EXPECT_EQ(hurt->hits.size(), 1u);
    EXPECT_FALSE(balls[5]->gameObject().activeSelf());
    EXPECT_TRUE(balls[4]->gameObject().activeSelf());
}

TEST_F(BossVolleyFamiliesTest, BoomerangsLeaveInAHalfFanAndHitOnceInPassing) {
    PlaceHero({0, 10, 0});
    GameObject& boss = Boss();
    auto& move = boss.AddComponent<Boss_Bumerang>({.layerTarget = HeroMask(), .bumerangSource = Templates::Get("Bumerang")});
    move.posAttack = muzzle;
    boss.SetActive(true);
    EXPECT_FLOAT_EQ(move.Action(), 3.5f);
    // One step short of a second nothing may be out; two steps later all five must be, so they
    // leave together at 1 s.
    rt.Step(59);
    EXPECT_TRUE(Live<Bumerang>().empty());
    rt.Step(2);
    std::vector<Bumerang*> thrown = Live<Bumerang>();
    ASSERT_EQ(thrown.size(), 5u);
    // From the muzzle at (1, 0) toward the points 20 units out at 0, 36, 72, 108 and 144 degrees
    // around the boss: the hero's own line is left open.
    const float angles[] = {0, 36, 72, 108, 144};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(angles[i]);
        const float a = angles[i] * 0.017453292f;
        // The line starts at the muzzle but aims at a point on a circle around the boss, so it is
        // not quite the fan's own angle. At 36 degrees the point is (16.18, 11.76), and the
        // direction becomes about (0.79, 0.61).
        const Vector2 expected = (Vector2(20 * std::cos(a), 20 * std::sin(a)) - Vector2(1, 0)).normalized();
        EXPECT_NEAR(thrown[i]->pointerMovement->direction.x, expected.x, 1e-4f);
        EXPECT_NEAR(thrown[i]->pointerMovement->direction.y, expected.y, 1e-4f);
    }
    // One boomerang passing through a target hits it once and flies its full 20 units.
    for (Bumerang* b : thrown) b->gameObject().SetActive(false);
    // Squarely on the flight line, a quarter of the way out.
    PlaceHero({5, 0, 0});
    auto* one = Take<Bumerang>("Bumerang", {0, 0, 0});
    one->layerTarget = HeroMask();
    one->damager = Damager{.damage = 3};
    one->Fire({1, 0, 0});
    rt.StepUntil([&] { return !one->gameObject().activeSelf(); }, 600);
    // Ending at x = 20 shows that the hit at 5 did not stop it. The overlap lasts longer than a
    // single moment, so one entry also shows that a target is not hit again in the same pass.
    EXPECT_NEAR(one->transform().position().x, 20.0f, 0.2f);
    ASSERT_EQ(hurt->hits.size(), 1u);
    EXPECT_FLOAT_EQ(hurt->hits[0].damage, 3.0f);
}

TEST_F(BossVolleyFamiliesTest, RingsHurtEveryStepWhileInsideAndNotWhilePaused) {
    // Close to the boss, so the growing ring soon takes the hero in and keeps it there.
    PlaceHero({0.5f, 0, 0});
    GameObject& boss = Boss();
    auto& move = boss.AddComponent<Boss_MatrixBullet>({.bulletSource = Templates::Get("MatrixBullet"), .layerTarget = HeroMask(), .damage = 1});
    boss.SetActive(true);
    EXPECT_FLOAT_EQ(move.Action(), 10.0f);
    // A second for the ring to grow over the hero. Only the next 60 steps are counted, and they
    // must bring exactly one hit each.
    rt.Step(60);
    const std::size_t inside = hurt->hits.size();
    rt.Step(60);
    const std::size_t running = hurt->hits.size();
    EXPECT_EQ(running - inside, 60u);
    // Paused, the steps still run but no game time passes, so there must be no new hits. The scale
    // has to go back to 1, since the timings below depend on it.
    Time::SetTimeScale(0.0f);
    rt.Step(60);
    EXPECT_EQ(hurt->hits.size(), running);
    Time::SetTimeScale(1.0f);
    // Three rings 5 s apart, each with its own start angle and spin.
    rt.Step(60 * 8 + 30);
    std::vector<MatrixBullet*> rings = Live<MatrixBullet>();
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_NE(rings[0]->angle, rings[1]->angle);
    // Past six times its size a ring fades and its template ends it.
    rt.Step(60 * 6);
    EXPECT_TRUE(Live<MatrixBullet>().empty());
}

TEST_F(BossVolleyFamiliesTest, TheClusterStrikeWalksUpShowsItsAreaThenHitsEveryColliderInside) {
    struct Case {
        const char* name;
        Vector3 hero;
        float strikeAfter;
    };
    for (Case c : {Case{"close: no walk", {2, 0, 0}, 2.0f}, Case{"far: walks to 3 units", {9, 0, 0}, 2.0f}}) {
        SCOPED_TRACE(c.name);
        hurt->hits.clear();
        PlaceHero(c.hero);
        GameObject& boss = Boss();
        boss.AddComponent<Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
        // Needed for the far case, where the boss covers 6 units before it strikes.
        boss.AddComponent<CharacterPointerMovement>({.speed = 6.0f});
        auto& move = boss.AddComponent<Boss_ClusterBullets>();
        move.layerTarget = HeroMask();
        GameObject& area = GameObject::Create("Area", {.parent = &boss.transform(), .layer = LayerMask::NameToLayer("UI"), .active = false});
        // A strip 4 units long and 2 wide in front of the boss. The hero is 2 units ahead in the
        // close case and 3 after the walk, inside the strip both times.
        move.clusterArea = &area.AddComponent<PolygonCollider2D>({.points = {{0, -1}, {4, -1}, {4, 1}, {0, 1}}, .isTrigger = true});
        GameObject& shots = GameObject::Create("Shots", {.parent = &boss.transform(), .active = false});
        move.clusterBullets = &shots;
        // A second collider on the hero: two hits.
        GameObject& second = GameObject::Create("Second", {.parent = &hero->transform(), .layer = LayerMask::NameToLayer("Hero")});
        // As a child it moves with the hero, and it has its own Hurt, so hits on the two colliders
        // can be told apart.
        second.AddComponent<CircleCollider2D>({.radius = 0.2f});
        second.AddComponent<Hurt>();
        boss.SetActive(true);
        EXPECT_FLOAT_EQ(move.Action(), 5.0f);
        rt.StepUntil([&] { return area.activeSelf(); }, 300);
        const float shown = Now();
        // The boss stops 3 units short of the hero: at 6 for a hero at 9. For a hero at 2 it would
        // have to back off, and it stays at 0 instead.
        EXPECT_NEAR(boss.transform().position().x, std::max(0.0f, c.hero.x - 3.0f), 0.2f);
        rt.StepUntil([&] { return !area.activeSelf(); }, 300);
        // Timed from the moment the area shows, so the walk does not count and both cases wait the
        // same 2 s.
        EXPECT_NEAR(Now() - shown, c.strikeAfter, 1.5f * kFrame);
        EXPECT_TRUE(shots.activeSelf());
        EXPECT_EQ(hurt->hits.size(), 1u);
        EXPECT_EQ(second.GetComponent<Hurt>()->hits.size(), 1u);
        EXPECT_FALSE(move.action);
        // The hero outlives the case, so its extra collider must go before the next one adds
        // another.
        second.SetActive(false);
        boss.SetActive(false);
    }
}

TEST_F(BossVolleyFamiliesTest, AHeroSteppingOntoATakenAwaySecondBossBulletIsNotHurt) {
    PlaceHero({50, 50, 0});
    GameObject& wall = Wall({4, 0, 0});
    Templates::Register("Boss2Shot", []() -> GameObject& {
        auto& o = GameObject::Create("Boss2Shot", {.layer = LayerMask::NameToLayer("BulletEnemy")});
        o.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        o.AddComponent<CircleCollider2D>({.radius = 0.3f, .isTrigger = true});
        // The mover, not the collider, watches for walls: this mask is what makes the bullet stop
        // at the one placed at x = 4.
        o.AddComponent<PointerMovement>({.speed = 10.0f, .useBlock = true, .layerBlock = LayerMask::GetMask("Wall")});
        o.AddComponent<BulletBoss2>();
        return o;
    });
    auto* bullet = Take<BulletBoss2>("Boss2Shot", {0, 0, 0});
    bullet->layerTarget = HeroMask();
    bullet->damager = Damager{.damage = 6};
    bullet->Fire({1, 0, 0});
    // A blocked bullet is not switched off at once but sinks along z. 2D physics ignores z, so a
    // hero on the same x and y still overlaps its collider, and the bullet itself has to refuse
    // the hit.
    rt.StepUntil([&] { return bullet->transform().position().z < -1.0f; }, 120);
    wall.SetActive(false);
    // The hero walks onto where it sank.
    const Vector3 at = bullet->transform().position();
    PlaceHero({at.x, at.y, 0});
    rt.Step(30);
    EXPECT_TRUE(hurt->hits.empty());
    // Still switched on half a second later, so the missing hit is not due to the bullet having
    // gone.
    EXPECT_TRUE(bullet->gameObject().activeSelf());
    // Fired again, it hurts again.
    rt.Step(100);
    // The wall is off by now and the hero is 3 units away, which takes about 0.3 s at speed 10,
    // well within the 30 steps.
    PlaceHero({3, 0, 0});
    bullet = Take<BulletBoss2>("Boss2Shot", {0, 0, 0});
    bullet->Fire({1, 0, 0});
    rt.Step(30);
    EXPECT_EQ(hurt->hits.size(), 1u);
}

}  // namespace
