#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/damage/Blood.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "opponents/bosses/actions/Boss10_CallRoket.h"
#include "opponents/bosses/actions/Boss12_SpawnFire.h"
#include "opponents/bosses/actions/Boss12_Spawner.h"
#include "opponents/bosses/actions/Boss1_CastSkillShootMagic.h"
#include "opponents/bosses/actions/Boss1_ShootMagic.h"
#include "opponents/bosses/actions/Boss1_SpawnerLightning.h"
#include "opponents/bosses/actions/Boss4_Spawner.h"
#include "opponents/bosses/actions/Boss6_Rocket.h"
#include "opponents/bosses/projectiles/Boss10_Metoer.h"
#include "opponents/bosses/projectiles/Boss10_SpawnMetoer.h"
#include "opponents/bosses/projectiles/Boss1_Bullet.h"
#include "opponents/bosses/projectiles/Boss6_RocketSpawn.h"
#include "opponents/bosses/projectiles/LightningSpawn_Boss1.h"
#include "opponents/bosses/projectiles/PointerLightningSpawner_Boss1.h"
#include "opponents/bosses/projectiles/RoketBoss6.h"
#include "opponents/bosses/projectiles/WarningSpawner.h"
#include "opponents/support/StrikeFixture.h"

using namespace engine;
using namespace striketest;

namespace {

class BossStrikeTest : public StrikeFixture {
public:
    // A template that names another is registered after it: Pool before Ball, Bolt before
    // StrikeMark, Burst before the meteor and the rocket, and those two before their marks. Keep
    // that order when adding one, so that the lookup by name finds its target, and keep the call
    // that sets up the pools last.
    BossStrikeTest() {
        Plain("Pool", [](GameObject& o) { o.AddComponent<Burn>(); });
        Plain("Ball", [](GameObject& o) {
            Flying(o);
            auto& b = o.AddComponent<Boss1_Bullet>();
            b.explosiveSource = Templates::Get("Pool");
            b.damage = 100;
        }, "BulletEnemy");
        Plain("Minion", [](GameObject& o) {
            o.AddComponent<Setups>();
            o.AddComponent<ObjectInit>();
        });
        Plain("Burst");
        Plain("Bolt", [](GameObject& o) { o.AddComponent<PointerLightningSpawner_Boss1>(); });
        Plain("StrikeMark", [](GameObject& o) {
            // The animator and its event catcher sit on a child while the strike script sits on
            // the root, so the script has to be handed the catcher explicitly.
            GameObject& w = GameObject::Create("Warning", {.parent = &o.transform()});
            w.AddComponent<Animator>({.controller = "strike_test_mark"});
            auto& m = o.AddComponent<LightningSpawn_Boss1>();
            m.eventCatcher = &w.AddComponent<AnimatorEventCatcher>();
            m.lightningObject = Templates::Get("Bolt");
        });
        Plain("Ring4Mark", [](GameObject& o) { o.AddComponent<WarningSpawner_Boss4>().explosiveObj = Templates::Get("Burst"); });
        Plain("Meteor", [](GameObject& o) {
            o.AddComponent<PointerMovement>();
            auto& m = o.AddComponent<Boss10_Metoer>();
            m.layerTarget = HeroMask();
            m.explosiveSource = Templates::Get("Burst");
        });
        Plain("MeteorMark", [](GameObject& o) {
            o.AddComponent<Animator>({.controller = "strike_test_mark"});
            o.AddComponent<Boss10_SpawnMetoer>().rocketSource = Templates::Get("Meteor");
        });
        Plain("Rocket", [](GameObject& o) {
            Flying(o, 0.2f, 20.0f);
            auto& r = o.AddComponent<RoketBoss6>();
            r.layerTarget = HeroMask();
            r.damage = 300;
            r.explosiveSource = Templates::Get("Burst");
        }, "BulletEnemy");
        Plain("RocketMark", [](GameObject& o) {
            o.AddComponent<Animator>({.controller = "strike_test_mark"});
            o.AddComponent<Boss6_RocketSpawn>().rocketSource = Templates::Get("Rocket");
        });
        Pools();
    }
    // A round wall whose near face is what a ray meets, so expected positions must subtract the
    // radius: a wall at 3 units with the default 0.3 is hit at 2.7.
    GameObject& Wall(Vector3 at, float radius = 0.3f) {
        GameObject& w = GameObject::Create("Wall", {.layer = LayerMask::NameToLayer("Wall")});
        w.transform().SetPosition(at);
        w.AddComponent<CircleCollider2D>({.radius = radius});
        return w;
    }
};

TEST_F(BossStrikeTest, BossOneCastsMagicOnlyAtOrBelowHalfHealthThenEveryTenSeconds) {
    GameObject& boss = Actor("Boss1", {0, 0, 0});
    GameObject& bar = GameObject::Create("Bar", {.parent = &boss.transform(), .rect = true});
    auto& fill = bar.AddComponent<ui::Image>();
    boss.AddComponent<Blood>({.hpBar = &fill});
    GameObject& child = GameObject::Create("ShootMagic", {.parent = &boss.transform(), .active = false});
    auto& shoot = child.AddComponent<Boss1_ShootMagic>();
    shoot.bullet = Templates::Get("Ball");
    shoot.castSkill = &child.AddComponent<Animator>({.controller = "strike_test_magic"});
    shoot.layerTarget = HeroMask();
    GameObject& muzzle = GameObject::Create("Muzzle", {.parent = &child.transform()});
    shoot.posShoot = {&muzzle.transform()};
    auto& cast = boss.AddComponent<Boss1_CastSkillShootMagic>();
    cast.stateCastSkill = "quiet";
    cast._boss1ShootMagic = &shoot;
    boss.SetActive(true);
    // Just above the threshold: two seconds of steps at 0.51 must give no ball, while exactly 0.5
    // below must start the cast, so the comparison includes half.
    fill.SetFillAmount(0.51f);
    rt.Step(120);
    EXPECT_EQ(Recorder::Of("Ball"), 0);
    fill.SetFillAmount(0.5f);
    const float half = Now();
    std::vector<float> volleys;
    // The single muzzle makes one ball stand for one volley. The check runs between steps and
    // notes the time when the recorded count has grown; with volleys due at about 0.5, 10.5 and
    // 20.5 s, the 30 s limit leaves room for the third.
    rt.StepUntil([&] {
        if (static_cast<int>(volleys.size()) < Recorder::Of("Ball")) volleys.push_back(Now() - half);
        return volleys.size() >= 3;
    }, 30 * 60);
    ASSERT_EQ(volleys.size(), 3u);
    // Cast on the frame the bar reached half; the animation's event fires it 0.5 s later.
    EXPECT_NEAR(volleys[0], 0.5f, 2.0f / 60.0f);
    EXPECT_NEAR(volleys[1] - volleys[0], 10.0f, 2.0f / 60.0f);
    EXPECT_NEAR(volleys[2] - volleys[1], 10.0f, 2.0f / 60.0f);
}

TEST_F(BossStrikeTest, AMagicBallDriftsFiveUnitsASecondForFiveSecondsAndEndsWhenHit) {
    Upgrades({{GeneralUpgradeID::increaseSkillDamageSpirit, 20}});
    GameObject& child = GameObject::Create("ShootMagic");
    auto& shoot = child.AddComponent<Boss1_ShootMagic>();
    shoot.bullet = Templates::Get("Ball");
    shoot.layerTarget = HeroMask();
    shoot.posShoot = {&child.transform()};
    // The ball flies up at 5 units a second for 5 s and so gets 25 units far, short of the hero at
    // 30; its end can then come only from its life or the shot.
    PlaceHero({0, 30, 0});
    // The first pass lets the ball live out its time, the second shoots it down after one second.
    for (bool shot : {false, true}) {
        SCOPED_TRACE(shot);
        Recorder::taken.clear();
        shoot.PreludeBullet();
        ASSERT_EQ(Recorder::Of("Ball"), 1);
        GameObject* ball = Recorder::All("Ball")[0].object;
        // The raw pointer says nothing about whether the ball still exists, so the later checks
        // ask this reference, which turns false once the ball is gone.
        Ref<GameObject> live = ball;
        auto* magic = ball->GetComponent<Boss1_Bullet>();
        // The packet: the template's 100, raised by the upgrade of skill damage.
        EXPECT_FLOAT_EQ(magic->damager.damage, 120.0f);
        rt.Step(60);
        EXPECT_NEAR(ball->transform().position().y, 5.0f, 0.1f);
        if (shot) {
            Damager d{.damage = 1};
            magic->TakeDamage(&d);
            rt.Step(1);
            EXPECT_FALSE(live);
        } else {
            // With the 60 steps above this makes 298, two short of 5 s, so the ball must still be
            // there; four more take it to 302, just past its life.
            rt.Step(4 * 60 - 2);
            EXPECT_TRUE(live);
            rt.Step(4);
            EXPECT_FALSE(live);
        }
        // Boss 1's balls leave no poison.
        EXPECT_EQ(Recorder::Of("Pool"), 0);
    }
}

TEST_F(BossStrikeTest, BossTwelveLaysAPatchPerUnitMovedOrEveryFifteenSecondsStanding) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
    GameObject& boss = GameObject::Create("Boss12", {.active = false});
    // The place is set before the boss is switched on, because the first patch depends on the
    // distance from the origin in the very first frame.
    boss.transform().SetPosition({3, 0, 0});
    auto& fire = boss.AddComponent<Boss12_SpawnFire>();
    fire.fireSource = Templates::Get("Pool");
    fire.layerTarget = HeroMask();
    fire.damage = 50;
    boss.SetActive(true);
    rt.Step(1);
    // More than 1 unit from the origin: the first patch on the first frame.
    ASSERT_EQ(Recorder::Of("Pool"), 1);
    auto* burn = Recorder::All("Pool")[0].object->GetComponent<Burn>();
    // The packet carries the move's 50 less the 20 percent upgrade: 50 x 0.8 = 40.
    EXPECT_FLOAT_EQ(burn->damager.damage, 40.0f);
    EXPECT_FLOAT_EQ(burn->Range, 1.0f);
    EXPECT_FLOAT_EQ(burn->timeLife, 15.0f);
    // The boss walks 3 units in steps of 0.1, yet only two patches are added. A patch needs more
    // than 1 unit since the last one, so they come at about steps 11 and 22, and a third would
    // need step 33.
    for (int i = 1; i <= 30; ++i) {
        boss.transform().SetPosition({3.0f + 0.1f * i, 0, 0});
        rt.Step(1);
    }
    EXPECT_EQ(Recorder::Of("Pool"), 1 + 2);
    rt.StepUntil([] { return Recorder::Of("Pool") > 3; }, 20 * 60);
    const std::vector<Taken> patches = Recorder::All("Pool");
    ASSERT_EQ(patches.size(), 4u);
    // The 15 s count from the last patch, not from the moment the boss stopped: about eight frames
    // of walking lie between the two, more than the tolerance of two frames would hide.
    EXPECT_NEAR(patches[3].time - patches[2].time, 15.0f, 2.0f / 60.0f);
}

TEST_F(BossStrikeTest, BossOnesFiveStrikesFallAroundTheHerosSpotEachCallingThreeEnemies) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 50}});
    GameObject& boss = Actor("Boss1", {0, 0, 0});
    auto& move = boss.AddComponent<Boss1_SpawnerLightning>();
    move.layerTarget = HeroMask();
    move.listEnemySpawns = {Templates::Get("Minion")};
    move.stateAttack = "skill";
    move.lightningWarningObject = Templates::Get("StrikeMark");
    move.damage = 200;
    boss.SetActive(true);
    // The hero must stand on the spot before the move starts and stay there until the first mark
    // appears, since that is the spot the strikes are checked against.
    PlaceHero({2, 6, 0});
    EXPECT_FLOAT_EQ(move.Action(), 8.0f);
    EXPECT_TRUE(move.canRotate);
    rt.StepUntil([] { return Recorder::Of("StrikeMark") > 0; }, 60);
    EXPECT_FALSE(move.canRotate);
    const Vector3 spot{2, 6, 0};
    // The hero walks off at once; the strikes keep to the spot it left.
    PlaceHero({-8, -8, 0});
    // Five marks 0.2 s apart take 0.8 s from the first, so one second of steps covers them all.
    rt.Step(60);
    const std::vector<Taken> marks = Recorder::All("StrikeMark");
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks[0].object->transform().position(), spot);
    for (size_t i = 1; i < marks.size(); ++i) {
        EXPECT_NEAR(marks[i].time - marks[i - 1].time, 0.2f, 1.5f / 60.0f);
        // The later marks are scattered, so only their distance from the spot is checked, with a
        // little slack for rounding.
        EXPECT_LE(Vector3::Distance(marks[i].object->transform().position(), spot), 4.0f + 1e-4f);
    }
    EXPECT_FLOAT_EQ(marks[0].object->GetComponent<LightningSpawn_Boss1>()->damager.damage, 100.0f);
    EXPECT_FLOAT_EQ(marks[0].object->GetComponent<LightningSpawn_Boss1>()->Range, 2.5f);
    // Each mark's warning runs 1 s, then its strike calls three.
    rt.Step(90);
    // The last mark falls at 0.8 s and warns until 1.8 s; 150 steps after the first mark, 2.5 s
    // have passed. Five strikes with three calls each give 15, all of the one enemy listed.
    EXPECT_EQ(Recorder::Of("Bolt"), 5);
    EXPECT_EQ(Recorder::Of("Minion"), 15);
    // The hero now stands about 17 units from the spot, far outside the 4 units of scatter plus
    // the strike's 2.5.
    EXPECT_TRUE(hurt->hits.empty());
}

TEST_F(BossStrikeTest, AStrikeHitsWhatStandsUnderItOnceAndAStrikeAcrossAWallLandsOneUnitFromTheBoss) {
    GameObject& boss = Actor("Boss1", {0, 0, 0});
    auto& move = boss.AddComponent<Boss1_SpawnerLightning>();
    move.lightningWarningObject = Templates::Get("StrikeMark");
    move.layerTarget = HeroMask();
    boss.SetActive(true);
    // With a radius of 0.3 the first wall is met at y = 2.7, which pulls the mark back to 1 unit
    // from the boss. The second is met at x = 0.2, nearer than that unit, so the hit point itself
    // is used. The third case has no wall in its way and keeps its spot.
    Wall({0, 3, 0});
    Wall({0.5f, 0, 0});
    struct Case {
        Vector3 spot;
        Vector3 mark;
    };
    // Beyond a wall 3 up: 1 unit from the boss; beyond a wall 0.2 off the boss: on the hit itself.
    for (const Case& c : {Case{{0, 6, 0}, {0, 1, 0}}, Case{{4, 0, 0}, {0.2f, 0, 0}}, Case{{-4, 0, 0}, {-4, 0, 0}}}) {
        SCOPED_TRACE(c.spot.x);
        Recorder::taken.clear();
        move.PlaceStrike(c.spot);
        const Vector3 at = Recorder::All("StrikeMark")[0].object->transform().position();
        EXPECT_NEAR(at.x, c.mark.x, 1e-3f);
        EXPECT_NEAR(at.y, c.mark.y, 1e-3f);
    }
    // The bolt is taken from the pool directly, without a mark, so the layer, range and damage
    // have to be filled in here.
    GameObject& bolt = *PoolingManager::GetObjectPooled(Templates::Get("Bolt"));
    auto& strike = *bolt.GetComponent<PointerLightningSpawner_Boss1>();
    strike.layerTarget = HeroMask();
    strike.Range = 2.5f;
    strike.damager = Damager{.damage = 70};
    PlaceHero({-6, -2, 0});
    // The hero is 2 units from the first strike, inside its range of 2.5, and 12 units from the
    // second, which must add nothing.
    strike.Fire({-6, 0, 0});
    strike.Fire({-6, 10, 0});
    EXPECT_EQ(hurt->hits, std::vector<float>{70.0f});
    rt.Step(121);
    EXPECT_FALSE(bolt.activeSelf());
}

TEST_F(BossStrikeTest, TheSummoningRingsStandAtWholeDegreeStepsInsideTheWallsAndHatchTwoSecondsLater) {
    struct Case {
        bool four;
        float radius;
    };
    for (const Case& c : {Case{true, 5.0f}, Case{false, 2.0f}}) {
        SCOPED_TRACE(c.four);
        Recorder::taken.clear();
        GameObject& boss = Actor("Boss", {0, 0, 0});
        // The casts are needed because the two branches give pointers to sibling classes, which
        // have no common type until both are turned into the base.
        BossRingSpawner* ring = c.four ? static_cast<BossRingSpawner*>(&boss.AddComponent<Boss4_Spawner>())
                                       : static_cast<BossRingSpawner*>(&boss.AddComponent<Boss12_Spawner>());
        ring->stateAttack = "skill";
        ring->spawnerObj = Templates::Get("Ring4Mark");
        ring->enemySpawn = Templates::Get("Minion");
        boss.SetActive(true);
        // A wall across the ray at 0 degrees, and one right beside the boss at 180.
        GameObject& far = Wall({c.radius - 0.4f, 0, 0}, 0.2f);
        // This wall's near face is 0.4 from the boss, less than the unit a mark steps back, so
        // mark 5 lands on the boss itself. The far wall is met at 4.4 for the ring of 5 and at 1.4
        // for the ring of 2, which puts mark 0 at 3.4 and 0.4.
        GameObject& near = Wall({-0.6f, 0, 0}, 0.2f);
        EXPECT_FLOAT_EQ(ring->Action(), 3.5f);
        rt.StepUntil([] { return Recorder::Of("Ring4Mark") > 0; }, 60);
        const float placed = Now();
        const std::vector<Taken> marks = Recorder::All("Ring4Mark");
        ASSERT_EQ(marks.size(), 10u);
        for (size_t i = 0; i < marks.size(); ++i) {
            const Vector3 at = marks[i].object->transform().position();
            if (i == 0) {
                // The wall is met 0.6 short of the ring; the mark stands 1 unit back from there.
                EXPECT_NEAR(at.x, c.radius - 0.6f - 1.0f, 1e-3f);
            } else if (i == 5) {
                EXPECT_EQ(at, Vector3(0, 0, 0));
            } else {
                // Ten marks share the circle in steps of 36 degrees, counted anticlockwise from
                // the right, so the index alone gives the place.
                const float rad = static_cast<float>(36 * i) * Mathf::Deg2Rad;
                EXPECT_NEAR(at.x, c.radius * std::cos(rad), 1e-3f) << i;
                EXPECT_NEAR(at.y, c.radius * std::sin(rad), 1e-3f) << i;
            }
        }
        rt.StepUntil([] { return Recorder::Of("Minion") >= 10; }, 200);
        EXPECT_NEAR(Now() - placed, 2.0f, 1.5f / 60.0f);
        EXPECT_EQ(Recorder::Of("Burst"), 10);
        for (const Taken& t : Recorder::All("Minion")) EXPECT_EQ(t.object->GetComponent<Setups>()->inits, 1);
        // Both walls and the boss must be gone before the next case, whose ring has another radius
        // and would otherwise meet the old walls.
        Destroy(far);
        Destroy(near);
        boss.SetActive(false);
        rt.Step(1);
    }
}

TEST_F(BossStrikeTest, MeteorsRainForTheMovesTimeWithinEightUnitsAndFallInAboutHalfASecond) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 25}});
    GameObject& boss = Actor("Boss10", {1, 1, 0});
    auto& move = boss.AddComponent<Boss10_CallRoket>();
    move.layerTarget = HeroMask();
    move.warningSource = Templates::Get("MeteorMark");
    move.damage = 400;
    move.stateAttack = "skill";
    move.timeAction = 2.0f;
    boss.SetActive(true);
    // Out of reach of the whole rain, so that the list of hits is still empty when the single
    // meteor below is waited for.
    PlaceHero({30, 30, 0});
    EXPECT_FLOAT_EQ(move.Action(), 6.0f);
    rt.Step(5 * 60);
    const std::vector<Taken> marks = Recorder::All("MeteorMark");
    // At once and every 0.3 s for 2 s: 0, 0.3, ..., 1.8.
    ASSERT_EQ(marks.size(), 7u);
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_NEAR(marks[i].time - marks[0].time, 0.3f * i, 1.5f / 60.0f);
        const Vector3 p = marks[i].object->GetComponent<Boss10_SpawnMetoer>()->pos;
        // The landing place is read from the mark's own field and compared in the plane with the
        // boss at (1, 1).
        EXPECT_LE(Vector2::Distance({p.x, p.y}, {1, 1}), 8.0f + 1e-4f);
    }
    EXPECT_EQ(Recorder::Of("Meteor"), 7);
    EXPECT_EQ(Recorder::Of("Burst"), 7);
    // One meteor on the hero: 1 s of warning, then the fall of |(5, 10)| / 20.
    Recorder::taken.clear();
    PlaceHero({20, 20, 0});
    GameObject* mark = PoolingManager::GetObjectPooled(Templates::Get("MeteorMark"), Vector3{20, 20, 0});
    auto* warning = mark->GetComponent<Boss10_SpawnMetoer>();
    warning->pos = {20, 20, 0};
    // The packet comes from the move, so it already holds the reduced damage: 400 x 0.75 = 300.
    warning->damager = move.damager();
    rt.StepUntil([&] { return !hurt->hits.empty(); }, 200);
    // The list was cleared before this mark was taken, so entry 0 is its meteor. The fall is timed
    // from the meteor's appearance, leaving the warning out, and should last 11.18 / 20 = 0.56 s.
    const float fall = Now() - Recorder::All("Meteor")[0].time;
    EXPECT_NEAR(fall, std::sqrt(125.0f) / 20.0f, 2.0f / 60.0f);
    EXPECT_EQ(hurt->hits, std::vector<float>{300.0f});
}

TEST_F(BossStrikeTest, TheRocketHitsTheHeroOnItsWayDownAndAgainInItsBlastForItsRawDamage) {
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 50}});
    GameObject& boss = Actor("Boss6", {-6, 0, 0});
    auto& move = boss.AddComponent<Boss6_Rocket>();
    move.stateAttack = "skill";
    // No damage is set on the move: the 300 comes from the rocket template, which is why the 50
    // percent upgrade does not show in the hits.
    move.warningSource = Templates::Get("RocketMark");
    GameObject& eff = GameObject::Create("Eff", {.parent = &boss.transform(), .active = false});
    move.effSource = &eff;
    boss.SetActive(true);
    PlaceHero({0, 0, 0});
    EXPECT_FLOAT_EQ(move.Action(), 5.0f);
    EXPECT_EQ(skeleton->state().GetCurrent(2)->animationName(), "skill");
    rt.StepUntil([] { return Recorder::Of("RocketMark") > 0; }, 60);
    EXPECT_TRUE(eff.activeSelf());
    EXPECT_EQ(Recorder::All("RocketMark")[0].object->transform().position(), Vector3(0, 0, 0));
    // The hero never leaves the marked spot, so one rocket reaches it twice, by touch and by
    // blast, with 300 each time.
    rt.StepUntil([&] { return hurt->hits.size() >= 2; }, 200);
    EXPECT_EQ(hurt->hits, (std::vector<float>{300.0f, 300.0f}));
    rt.Step(5);
    EXPECT_FALSE(Recorder::All("Rocket")[0].object->activeSelf());
}

}  // namespace
