/*
 * Plays boss beam attacks against a hero and checks their geometry, timing and damage: lightning
 * lines, an aimed laser, a laser bounced off walls, and debris that lands and shoots. The fixture
 * registers the templates that the moves spawn from. A test wires a move's fields, activates the
 * boss, starts the move and steps the engine; for the moves with a caster child, animation events
 * trigger the later stages. Recorder tells what was handed out and when, and hurt->hits what the
 * hero took. Timing checks leave room for a frame or two of 1/60 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/projectiles/Laser.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "opponents/bosses/actions/Boss_Action12.h"
#include "opponents/bosses/actions/Boss_Laser.h"
#include "opponents/bosses/actions/Boss_LaserReflection.h"
#include "opponents/bosses/actions/Boss_Lightning.h"
#include "opponents/bosses/projectiles/DebrisBoss12.h"
#include "opponents/bosses/projectiles/LaserReflection.h"
#include "opponents/bosses/projectiles/PointerConnect.h"
#include "opponents/support/StrikeFixture.h"

using namespace engine;
using namespace striketest;

namespace {

class BossBeamTest : public StrikeFixture {
public:
    BossBeamTest() {
        // The hint has neither a collider nor a Laser, so the warning cannot hurt. The real line
        // adds both and targets the hero's layer.
        Plain("Hint", [](GameObject& o) { o.AddComponent<PointerConnect>(); });
        Plain("Line", [](GameObject& o) {
            o.AddComponent<PointerConnect>();
            o.AddComponent<BoxCollider2D>({.size = {1.0f, 0.2f}, .isTrigger = true});
            o.AddComponent<Laser>().layerTarget = HeroMask();
        }, "BulletEnemy");
        Plain("Shot", [](GameObject& o) {
            Flying(o);
            o.AddComponent<Bullet>();
        }, "BulletEnemy");
        Plain("Debris", [](GameObject& o) {
            Flying(o, 0.4f, 10.0f);
            auto& d = o.AddComponent<DebrisBoss12>();
            d.bulletSource = Templates::Get("Shot");
            GameObject& muzzle = GameObject::Create("Muzzle", {.parent = &o.transform()});
            // The muzzle is turned half round relative to the piece that carries it.
            muzzle.transform().SetLocalRotation(Quaternion::Euler(0, 0, 180));
            d.posAttack = &muzzle.transform();
            d.anim = &o.AddComponent<Animator>({.controller = "strike_test_turret"});
            d.eventCatcher = &o.AddComponent<AnimatorEventCatcher>();
        }, "BulletEnemy");
        Pools();
    }
    // An inactive boss with a caster child playing `controller`.
    GameObject& Boss(const char* controller, Animator*& anim, AnimatorEventCatcher*& catcher) {
        // The animator and its event catcher sit on the child while the move goes on the boss, so
        // both are handed back for the caller to wire into the move before activating the boss.
        GameObject& boss = Actor("Boss", {0, 0, 0});
        GameObject& cast = GameObject::Create("Cast", {.parent = &boss.transform()});
        anim = &cast.AddComponent<Animator>({.controller = controller});
        catcher = &cast.AddComponent<AnimatorEventCatcher>();
        return boss;
    }
};

TEST_F(BossBeamTest, FiveLightningLinesCoverTheHerosHalfAndTheCentreLineCountsAsLeftOrBelow) {
    // The arena is centred on the origin, 10 wide and 6 high. Five lines share one half: vertical
    // ones are 5 / 5 = 1 apart, horizontal ones 3 / 5 = 0.6 apart, and the fifth lies on the
    // arena's edge.
    const Vector4 arena{0, 0, 10, 6};
    struct Case {
        Vector3 hero;
        bool vertical;
        std::vector<float> at;
    };
    // The second hero stands at x 0 and gets the left half; the fourth stands at y 0 and gets the
    // lower one. The lines are listed from the centre outwards.
    for (const Case& c : {Case{{1, 0, 0}, true, {1, 2, 3, 4, 5}}, Case{{0, 2, 0}, true, {-1, -2, -3, -4, -5}},
                          Case{{-3, 0.5f, 0}, false, {0.6f, 1.2f, 1.8f, 2.4f, 3.0f}}, Case{{4, 0, 0}, false, {-0.6f, -1.2f, -1.8f, -2.4f, -3.0f}}}) {
        // The sum gives each case its own label: 1, 20, 2 and 4.
        SCOPED_TRACE(c.hero.x + 10 * c.hero.y);
        const auto lines = Boss_Lightning::Layout(arena, c.hero, c.vertical);
        ASSERT_EQ(lines.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            const Vector2 a = lines[i].first, b = lines[i].second;
            if (c.vertical) {
                EXPECT_FLOAT_EQ(a.x, c.at[i]);
                EXPECT_FLOAT_EQ(b.x, c.at[i]);
                EXPECT_FLOAT_EQ(a.y, 3.0f);
                EXPECT_FLOAT_EQ(b.y, -3.0f);
            } else {
                EXPECT_FLOAT_EQ(a.y, c.at[i]);
                EXPECT_FLOAT_EQ(b.y, c.at[i]);
                EXPECT_FLOAT_EQ(a.x, -5.0f);
                EXPECT_FLOAT_EQ(b.x, 5.0f);
            }
        }
    }
}

TEST_F(BossBeamTest, LightningWarnsAtOnceBurnsOnTheAttackEventForTenSecondsAndHurtsWhatEntersIt) {
    // The upgrade is set so that the unchanged 90 expected below shows that lightning does not
    // apply it.
    Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 50}});
    Animator* anim = nullptr;
    AnimatorEventCatcher* catcher = nullptr;
    GameObject& boss = Boss("strike_test_cast", anim, catcher);
    auto& move = boss.AddComponent<Boss_Lightning>();
    move.anim = anim;
    move.eventCatcher = catcher;
    move.hintSource = Templates::Get("Hint");
    move.lightningSource = Templates::Get("Line");
    move.damage = 90;
    boss.SetActive(true);
    // The hero waits far away, so that he enters a burning line later instead of already standing
    // in it when it lights.
    PlaceHero({20, 20, 0});
    // The returned 5 s is not the burning time: the lines stay for ten, beyond the span the move
    // reports.
    EXPECT_FLOAT_EQ(move.Action(), 5.0f);
    EXPECT_EQ(Recorder::Of("Hint"), 5);
    EXPECT_EQ(move.hintObjs.size(), 5u);
    EXPECT_EQ(Recorder::Of("Line"), 0);
    rt.StepUntil([] { return Recorder::Of("Line") > 0; }, 60);
    EXPECT_EQ(Recorder::Of("Line"), 5);
    // The hints must be gone in the very frame in which the lines appear.
    for (const Taken& t : Recorder::All("Hint")) EXPECT_FALSE(t.object->activeSelf());
    const float on = Now();
    // Walk into the first line: one hit, raw.
    const Boss_Lightning::Segment s = move.points[0];
    // The middle of the segment is certain to lie on the line. Thirty frames spent there still
    // give one hit, so damage comes on entering and not on every step.
    PlaceHero({(s.first.x + s.second.x) / 2, (s.first.y + s.second.y) / 2, 0});
    rt.Step(30);
    EXPECT_EQ(hurt->hits, std::vector<float>{90.0f});
    rt.StepUntil([&] { return !Recorder::All("Line")[0].object->activeSelf(); }, 12 * 60);
    EXPECT_NEAR(Now() - on, 10.0f, 2.0f / 60.0f);
    EXPECT_TRUE(move.lightningObjs.empty());
}

TEST_F(BossBeamTest, TheLaserAimsForASecondThenBurnsFixedForThree) {
    GameObject& boss = Actor("Boss", {0, 0, 0});
    GameObject& gun = GameObject::Create("Gun", {.parent = &boss.transform()});
    GameObject& beam = GameObject::Create("Beam", {.parent = &gun.transform(), .active = false});
    auto& part = beam.AddComponent<Laser>();
    auto& move = boss.AddComponent<Boss_Laser>();
    move.gun = &gun.transform();
    move.lasers = {&part};
    move.laserObj = &beam;
    move.damage = 250;
    boss.SetActive(true);
    // The laser has its damage as soon as the boss is active, before Action is called.
    EXPECT_FLOAT_EQ(part.damager.damage, 250.0f);
    PlaceHero({0, 10, 0});
    // One second of aiming plus three of burning.
    EXPECT_FLOAT_EQ(move.Action(), 4.0f);
    // The switch is due at frame 60: frame 59 must still be aiming and frame 61 already burning.
    rt.Step(59);
    EXPECT_TRUE(move.loolAtPlayer);
    EXPECT_FALSE(beam.activeSelf());
    rt.Step(2);
    EXPECT_FALSE(move.loolAtPlayer);
    EXPECT_TRUE(beam.activeSelf());
    const float aimed = gun.transform().eulerAngles().z;
    // The hero is straight above, so 90 degrees means that the gun's zero angle points right.
    EXPECT_NEAR(aimed, 90.0f, 1.0f);
    // A gun that still followed the hero would now swing from 90 degrees to 0.
    PlaceHero({10, 0, 0});
    // This reaches frame 231, or 3.85 s, with the beam still on. Twelve more make 243, just past
    // the end at 240.
    rt.Step(170);
    EXPECT_FLOAT_EQ(gun.transform().eulerAngles().z, aimed);
    EXPECT_TRUE(beam.activeSelf());
    rt.Step(12);
    EXPECT_FALSE(beam.activeSelf());
}

TEST_F(BossBeamTest, AReflectingLaserInAClosedArenaHasItsStartAndFiveWallHits) {
    struct Case {
        bool closed;
        size_t points;
    };
    // The open case runs first, before Arena puts up the walls. With nothing to hit, the path is
    // only its starting point; closed, it is the start and five hits.
    for (const Case& c : {Case{false, 1}, Case{true, 6}}) {
        SCOPED_TRACE(c.closed);
        if (c.closed) Arena(5.0f);
        GameObject& o = GameObject::Create("Laser", {.layer = LayerMask::NameToLayer("BulletEnemy")});
        auto& laser = o.AddComponent<LaserReflection>();
        laser.layerBlock = LayerMask::GetMask("Wall");
        laser.layerTarget = HeroMask();
        laser.col = &o.AddComponent<EdgeCollider2D>({.isTrigger = true});
        GameObject& h = GameObject::Create("Hint", {.parent = &o.transform()});
        laser.lineHint = &h.AddComponent<LineRenderer>();
        GameObject& b = GameObject::Create("Beam", {.parent = &o.transform()});
        laser.line = &b.AddComponent<LineRenderer>();
        o.transform().SetPosition({1, 0, 0});
        // From (1, 0) the ray climbs 0.37 per unit, so it meets the right wall at about (5, 1.48).
        // Reflected, it reaches the top near x -4.5, just before the left wall.
        laser.Setup({1.0f, 0.37f});
        ASSERT_EQ(laser.points.size(), c.points);
        // Setup shows only the hint; the beam and its collider stay off until Fire.
        EXPECT_TRUE(laser.lineHint->enabled());
        EXPECT_FALSE(laser.line->enabled());
        EXPECT_FALSE(laser.col->enabled());
        if (!c.closed) continue;
        for (size_t i = 1; i < laser.points.size(); ++i) {
            const Vector3 p = laser.points[i];
            // A point on any of the four walls has 5 as its larger absolute coordinate, whichever
            // wall was hit.
            EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.y)), 5.0f, 1e-3f) << i;
        }
        // The first bounce off the right wall turns x back.
        EXPECT_NEAR(laser.points[1].x, 5.0f, 1e-3f);
        EXPECT_LT(laser.points[2].x, laser.points[1].x);
        // The beam already holds the full path while it is disabled, so what burns is exactly what
        // the hint showed.
        EXPECT_EQ(laser.line->positions(), laser.points);
        // Fired, the path burns what walks into it, once, for 4 s.
        laser.damager = Damager{.damage = 60};
        PlaceHero({20, 20, 0});
        laser.Fire();
        EXPECT_TRUE(laser.col->enabled());
        // The path is in world space but the collider sits on an object at (1, 0). The offset of
        // -1 cancels that position, so the collider lies on the drawn line.
        EXPECT_EQ(laser.col->offset(), Vector2(-1, 0));
        const Vector3 mid = (laser.points[0] + laser.points[1]) * 0.5f;
        PlaceHero(mid);
        rt.Step(10);
        EXPECT_EQ(hurt->hits, std::vector<float>{60.0f});
        // With the ten frames before, this makes 250 since firing, past the four seconds or 240
        // frames of burning.
        rt.Step(4 * 60);
        EXPECT_FALSE(laser.col->enabled());
        EXPECT_FALSE(laser.line->enabled());
    }
}

TEST_F(BossBeamTest, TwoReflectingLasersFanSymmetricallyAboutTheAimAndFireOnTheEvent) {
    struct Case {
        int i, n;
        Vector2 dir;
    };
    // Each direction is the aim plus its perpendicular times i - (n - 1) / 2. Two lasers get -0.5
    // and 0.5, three get -1, 0 and 1, so an odd count keeps one laser on the aim. The result is
    // not normalised.
    for (const Case& c : {Case{0, 2, {1, -0.5f}}, Case{1, 2, {1, 0.5f}}, Case{0, 3, {1, -1}}, Case{1, 3, {1, 0}}, Case{2, 3, {1, 1}}}) {
        EXPECT_EQ(Boss_LaserReflection::FanDirection({1, 0}, c.i, c.n), c.dir) << c.i << "/" << c.n;
    }
    Animator* anim = nullptr;
    AnimatorEventCatcher* catcher = nullptr;
    GameObject& boss = Boss("strike_test_mirror", anim, catcher);
    auto& move = boss.AddComponent<Boss_LaserReflection>();
    move.anim = anim;
    move.eventCatcher = catcher;
    GameObject& gun = GameObject::Create("Gun", {.parent = &boss.transform()});
    move.posAttack = &gun.transform();
    auto& laser = gun.AddComponent<LaserReflection>();
    move.lasers = {&laser};
    move.damage = 75;
    boss.SetActive(true);
    EXPECT_FLOAT_EQ(move.Action(), 9.0f);
    // At 2.5 s the aim is already fixed but the laser has no damage yet. It gets its 75 only when
    // it fires, which has happened by 3.25 s.
    rt.Step(2 * 60 + 30);
    EXPECT_FALSE(move.loolAtPlayer);
    EXPECT_FLOAT_EQ(laser.damager.damage, 0.0f);
    rt.Step(45);
    EXPECT_FLOAT_EQ(laser.damager.damage, 75.0f);
}

// Adds a ready debris move to the beam fixture, with two throwing points, one wall and a hero
// below. The base constructor has already run, so the Debris template can be looked up here.
class DebrisTest : public BossBeamTest {
public:
    DebrisTest() {
        boss = &Boss("strike_test_cast", anim, catcher);
        move = &boss->AddComponent<Boss_Action12>();
        move->anim = anim;
        move->eventCatcher = catcher;
        move->debrisSource = Templates::Get("Debris");
        move->layerWall = LayerMask::GetMask("Wall");
        move->layerTarget = HeroMask();
        move->damageFire = 7;
        // Two throwing points, right and up; only the right one meets a wall.
        for (float deg : {-90.0f, 0.0f}) {
            GameObject& p = GameObject::Create("Throw", {.parent = &boss->transform()});
            p.transform().SetLocalRotation(Quaternion::Euler(0, 0, deg));
            move->posThrows.emplace_back(&p.transform());
        }
        GameObject& wall = GameObject::Create("Wall", {.layer = LayerMask::NameToLayer("Wall")});
        wall.transform().SetPosition({6, 0, 0});
        wall.AddComponent<BoxCollider2D>({.size = {0.5f, 4.0f}});
        boss->SetActive(true);
        // Below the boss, the hero is off the piece's path along the x axis and gives the shots a
        // clear downward aim.
        PlaceHero({0, -8, 0});
    }
    GameObject* boss = nullptr;
    Animator* anim = nullptr;
    AnimatorEventCatcher* catcher = nullptr;
    Boss_Action12* move = nullptr;
};

TEST_F(DebrisTest, APieceLandsShortOfTheWallAndFiresNineShotsInThreeBurstsThenRestsTwentySeconds) {
    const float start = Now();
    EXPECT_TRUE(move->CanAction());
    EXPECT_FLOAT_EQ(move->Action(), 5.0f);
    EXPECT_FALSE(move->CanAction());
    rt.StepUntil([] { return Recorder::Of("Debris") > 0; }, 60);
    // The upward point's ray meets no wall within 100: one piece only.
    ASSERT_EQ(Recorder::Of("Debris"), 1);
    GameObject* piece = Recorder::All("Debris")[0].object;
    rt.StepUntil([&] { return !piece->GetComponent<PointerMovement>()->isMove; }, 120);
    const float landed = Now();
    // The wall's near face is at 6 - 0.25 = 5.75, and the piece stops one unit before it, at 4.75.
    EXPECT_NEAR(piece->transform().position().x, 6.0f - 0.25f - 1.0f, 1e-3f);
    // The last shot is due 10.2 s after landing, so fifteen seconds would also reveal a tenth.
    rt.Step(15 * 60);
    const std::vector<Taken> shots = Recorder::All("Shot");
    ASSERT_EQ(shots.size(), 9u);
    for (int b = 0; b < 3; ++b) {
        for (int k = 0; k < 3; ++k) {
            // The first burst starts 1 s after landing and the next ones 4.15 s apart; in each,
            // the shots come at 0.4, 0.65 and 0.9 s. The last shot of the second burst is thus due
            // at 1 + 4.15 + 0.4 + 0.5 = 6.05 s.
            const float expected = 1.0f + 4.15f * b + 0.4f + 0.25f * k;
            EXPECT_NEAR(shots[static_cast<size_t>(3 * b + k)].time - landed, expected, 2.0f / 60.0f) << b << "," << k;
        }
    }
    // Aimed at the hero below.
    EXPECT_LT(shots[0].object->GetComponent<PointerMovement>()->direction.y, -0.5f);
    EXPECT_FLOAT_EQ(shots[0].object->GetComponent<Bullet>()->damager.damage, 7.0f);
    rt.StepUntil([&] { return move->CanAction(); }, 30 * 60);
    // The rest is counted from the call to Action, not from the landing or the last shot.
    EXPECT_NEAR(Now() - start, 20.0f, 2.0f / 60.0f);
}

TEST_F(DebrisTest, AHeroOnAPieceBurnsEveryStepAndRecalledPiecesFlyHomeAndAreGoneWithTheBoss) {
    move->Action();
    rt.StepUntil([] { return Recorder::Of("Debris") > 0; }, 60);
    GameObject* piece = Recorder::All("Debris")[0].object;
    rt.StepUntil([&] { return !piece->GetComponent<PointerMovement>()->isMove; }, 120);
    PlaceHero(piece->transform().position());
    // Emptied so that only hits taken while standing on the piece are counted.
    hurt->hits.clear();
    rt.Step(30);
    // One step a frame: about thirty hits of the piece's packet.
    EXPECT_GE(hurt->hits.size(), 28u);
    EXPECT_EQ(hurt->hits.front(), 7.0f);
    // Burning must follow game time, so a stopped clock adds no hits. The scale has to go back to
    // 1 before the recall, since the flight home needs time to pass.
    Time::SetTimeScale(0.0f);
    const size_t frozen = hurt->hits.size();
    rt.Step(10);
    EXPECT_EQ(hurt->hits.size(), frozen);
    Time::SetTimeScale(1.0f);
    PlaceHero({0, -8, 0});
    // The second half recalls; the move is still resting, so call it the way the event does.
    move->Return();
    rt.StepUntil([&] { return !piece->activeSelf(); }, 120);
    EXPECT_TRUE(move->debrises.empty());

    // Thrown again, then the boss leaves play: nothing stays behind and the move is free.
    move->Throw();
    ASSERT_EQ(move->debrises.size(), 1u);
    // The object is remembered here because leaving play empties the list.
    GameObject* again = &move->debrises[0]->gameObject();
    boss->AddComponent<ObjectInit>().DestroyObject();
    EXPECT_FALSE(again->activeSelf());
    EXPECT_TRUE(move->debrises.empty());
    // At most 340 frames, under six seconds, have passed since Action. The move can only be free
    // because leaving play ended its twenty seconds of rest.
    EXPECT_TRUE(move->CanAction());
}

TEST_F(DebrisTest, RecalledPiecesLeaveFourTenthsOfASecondApart) {
    // Each throw adds one piece, since only the right-hand point finds a wall.
    for (int i = 0; i < 3; ++i) move->Throw();
    rt.Step(60);
    ASSERT_EQ(move->debrises.size(), 3u);
    std::vector<PointerMovement*> pieces;
    for (const auto& d : move->debrises) pieces.push_back(d->GetComponent<PointerMovement>());
    move->Return();
    std::vector<float> left;
    // Ninety frames are 1.5 s, enough for two gaps of 0.4 s.
    for (int f = 0; f < 90 && left.size() < 3; ++f) {
        // A piece leaves when its goal becomes the boss.
        while (left.size() < 3 && Vector3::Distance(pieces[left.size()]->goal, boss->transform().position()) < 1e-3f) left.push_back(Now());
        rt.Step(1);
    }
    ASSERT_EQ(left.size(), 3u);
    EXPECT_NEAR(left[1] - left[0], 0.4f, 1.5f / 60.0f);
    EXPECT_NEAR(left[2] - left[1], 0.4f, 1.5f / 60.0f);
}

}  // namespace
