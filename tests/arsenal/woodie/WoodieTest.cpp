// The player's Woodie as the content builds him, from his own tables: the gun's three shot
// animations, the growing and bouncing shots, the skill's rapid volley, the rain of his talent
// and the marks of his wheels. Frames are the fixed 60 a second of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "arsenal/heroes/woodie/ArrowArea.h"
#include "arsenal/heroes/woodie/BulletRain.h"
#include "arsenal/heroes/woodie/BulletRain_Attack.h"
#include "arsenal/heroes/woodie/BulletTriggerWoodie.h"
#include "arsenal/heroes/woodie/WheelMarks.h"
#include "arsenal/heroes/woodie/Woodie_Attack.h"
#include "arsenal/heroes/woodie/Woodie_Skill.h"
#include "arsenal/support/HeroContentFixture.h"
#include "battle/hero/Hero_Data.h"
#include "core/tables/talents/BulletRainDatabase.h"
#include "core/tables/talents/EnergyCubeDatabase.h"
#include "core/tables/talents/WoodieAttackDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;
using namespace arsenaltest;

// Builds the hero and keeps hold of his gun, skill and rain. Shots are found by searching the
// scene, since they come from pools and belong to no member here; seen_ remembers them from frame
// to frame so that FreshVolley can tell a new shot from one still flying.
class WoodieTest : public HeroContentFixture {
protected:
    GameObject& MakeWoodie() {
        GameObject& hero = MakeHero(HeroID::hero10);
        gun = hero.GetComponentInChildren<Woodie_Attack>();
        skill = hero.GetComponent<Woodie_Skill>();
        rain = hero.GetComponentInChildren<BulletRain_Attack>();
        EXPECT_TRUE(gun && skill && rain);
        return hero;
    }
    static std::vector<BulletTriggerWoodie*> Shots(const char* kind = "") {
        std::vector<BulletTriggerWoodie*> out;
        for (BulletTriggerWoodie* s : FindObjectsOfType<BulletTriggerWoodie>()) {
            if (s->gameObject().name.starts_with(kind)) out.push_back(s);
        }
        return out;
    }
    // Switches the shots off as the end of their flight does, so the next Shots() holds just what
    // was fired afterwards.
    static void EndShots() {
        for (BulletTriggerWoodie* s : Shots()) s->gameObject().SetActive(false);
    }
    // The shots of the skill volley that came out this frame: shots first seen this frame, or taken
    // again from their pool (nearer their start than when last seen), still near their start. How
    // far a new shot has flown when it is first seen depends on where in the frame it was fired.
    std::vector<BulletTriggerWoodie*> FreshVolley() {
        std::vector<BulletTriggerWoodie*> out;
        // Asking twice in one frame gives the same answer: a shot recorded as new at this frame
        // passes the test at the bottom of the loop again.
        const int now = Time::frameCount();
        for (BulletTriggerWoodie* s : Shots("WoodieShotSkill")) {
            const float d = (s->transform().position() - s->root).magnitude();
            // Well short of the four steps a volley of four frames back has gone further.
            const bool near = d < 4.5f * s->pointerMovement->speed / 60.0f;
            auto it = seen_.find(s);
            // A pooled shot comes back under the same address, so presence in seen_ is not enough:
            // last seen 3 units out and now 0.25 out, it must have been fired again. The
            // comparison needs a call each frame; after a gap a reused shot may already be past
            // its old distance and pass for the old one. The 1e-4 absorbs rounding.
            if (it == seen_.end() || d < it->second.distance - 1e-4f) {
                seen_[s] = {d, now};
                if (near) out.push_back(s);
                continue;
            }
            if (it->second.frame == now && near) out.push_back(s);
            // The distance moves on, but the frame stays the one in which the shot counted as new;
            // otherwise a second call in the same frame would take an old shot for a fresh one.
            it->second.distance = d;
        }
        return out;
    }
    struct Seen {
        float distance;
        int frame;
    };
    std::map<const BulletTriggerWoodie*, Seen> seen_;
    static Vector2 Heading(const BulletTriggerWoodie& s) {
        const Vector3 d = s.posGoal - s.root;
        return Vector2(d.x, d.y).normalized();
    }

    Woodie_Attack* gun = nullptr;
    Woodie_Skill* skill = nullptr;
    BulletRain_Attack* rain = nullptr;
};

TEST_F(WoodieTest, EachAttackPlaysOneOfThreeAnimationsFiringOneThreeOrFourShots) {
    Enemy({0, 6, 0});
    MakeWoodie();
    // The loop is held: every attack here is made by the test.
    gun->timeDelayToAttack = 1e6f;
    Frames(2);
    ASSERT_TRUE(gun->target);
    struct Expected {
        int bouncing, straight, strong;
    };
    // Bouncing and straight split the shots between them, while strong counts the big ones again
    // by name: attack2 is 2 + 2 = 4 shots, one of them big.
    const std::map<std::string, Expected> table = {
        {"attack", {1, 0, 1}}, {"attack1", {1, 2, 0}}, {"attack2", {2, 2, 1}}};
    std::set<std::string> seen;
    SkeletonAnimator* skeleton = gun->skeletonAnimation.Get();
    // Which animation plays varies from attack to attack, so the test attacks until the three
    // names have been met. Were they equally likely, forty rounds would miss one less than once in
    // a million runs.
    for (int round = 0; round < 40 && seen.size() < table.size(); ++round) {
        EndShots();
        gun->Attack();
        // Read right after Attack(), before later frames can put something else on track 1; the
        // name selects the row to compare.
        const std::string played = skeleton->state().GetCurrent(1)->animationName();
        ASSERT_TRUE(table.count(played)) << played;
        // The shots are awaited rather than expected from Attack() itself: frames run until the
        // first appear, and the whole count is taken in that same frame.
        for (int i = 0; i < 40 && Shots().empty(); ++i) Frames(1);
        int bouncing = 0, straight = 0;
        for (BulletTriggerWoodie* s : Shots()) (s->canBounchy ? bouncing : straight) += 1;
        const Expected& e = table.at(played);
        EXPECT_EQ(bouncing, e.bouncing) << played;
        EXPECT_EQ(straight, e.straight) << played;
        EXPECT_EQ(static_cast<int>(Shots("WoodieShotBig").size()), e.strong) << played;
        seen.insert(played);
    }
    EXPECT_EQ(seen.size(), table.size());

    // The talent ends the reload and hands its level and explosion values to the shots.
    const auto* shells = Talent<WoodieAttackDatabase>(TalentID::woodieAttack);
    ASSERT_TRUE(shells);
    GamePlay_Data::AddTalent(TalentID::woodieAttack);
    EXPECT_GE(gun->t, gun->timeAttack());
    EndShots();
    gun->Attack();
    for (int i = 0; i < 40 && Shots().empty(); ++i) Frames(1);
    for (BulletTriggerWoodie* s : Shots()) {
        if (s->canBounchy) EXPECT_EQ(s->limitBounchy, 1);
        EXPECT_FLOAT_EQ(s->rangeExplosive, shells->ratioRangeExplosive[0]);
        EXPECT_FLOAT_EQ(s->ratioDamageExplosive, shells->ratioDamageExplosive[0]);
    }
}

TEST_F(WoodieTest, AShotGrowsToFullSizeOverItsFirstQuarterUnitWithAShortTrail) {
    GameObject* o = PoolingManager::GetObjectPooled(Templates::Get("WoodieShot"), Vector3::zero);
    ASSERT_TRUE(o);
    auto* shot = o->GetComponent<BulletTriggerWoodie>();
    shot->pointerMovement->speed = 3.0f;  // a twentieth of a unit a frame
    shot->Fire({0.0f, 20.0f});
    // Size grows evenly with distance: 0.2 + 0.8 x flown / 0.25, held at 1 from a quarter unit on.
    // After two frames 0.1 units are flown, giving 0.2 + 0.32 = 0.52.
    EXPECT_NEAR(o->transform().localScale().x, 0.2f, 1e-5f);
    // Units flown -> size.
    const std::pair<float, float> growth[] = {{0.05f, 0.36f}, {0.1f, 0.52f}, {0.15f, 0.68f},
                                              {0.2f, 0.84f},  {0.25f, 1.0f},  {0.3f, 1.0f}};
    for (const auto& [flown, size] : growth) {
        Frames(1);
        ASSERT_NEAR(o->transform().position().y, flown, 1e-4f);
        EXPECT_NEAR(o->transform().localScale().x, size, 1e-3f) << flown;
    }
    TrailRenderer* trail = shot->trailRenderer.Get();
    ASSERT_TRUE(trail);
    EXPECT_TRUE(trail->enabled());
    EXPECT_FLOAT_EQ(trail->time, 0.15f);
    o->SetActive(false);
    // Switching the shot off must also put out its trail and zero its time; a pooled shot could
    // otherwise drag the old streak to its next start.
    EXPECT_FALSE(trail->enabled());
    EXPECT_FLOAT_EQ(trail->time, 0.0f);
}

TEST_F(WoodieTest, ABouncingShotReAimsAtItsTargetOnEveryHitAndAStraightOneEndsAtTheFirst) {
    // The same scene runs twice with only canBounchy changed. The shot is fired straight up
    // through the enemy at (0, 2); the aimed one at (3, 3) lies off that line, so it takes a shot
    // that turned to hit it.
    for (const bool bouncing : {true, false}) {
        HitRecorder& aimed = Enemy({3, 3, 0});
        HitRecorder& onTheWay = Enemy({0, 2, 0});
        onTheWay.gameObject().AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        GameObject* o = PoolingManager::GetObjectPooled(Templates::Get("WoodieShot"), Vector3::zero);
        auto* shot = o->GetComponent<BulletTriggerWoodie>();
        shot->canBounchy = bouncing;
        shot->damager = Damager{.damage = 10.0f};
        shot->target = &aimed.gameObject();
        shot->Fire({0.0f, 20.0f});
        for (int i = 0; i < 30 && onTheWay.hits.empty(); ++i) Frames(1);
        ASSERT_EQ(onTheWay.hits.size(), 1u) << bouncing;
        if (!bouncing) {
            EXPECT_FALSE(o->activeSelf()) << "a straight shot ends at its first hit";
        } else {
            ASSERT_TRUE(o->activeSelf());
            EXPECT_NEAR((shot->posGoal - aimed.transform().position()).magnitude(), 0.0f, 1e-4f) << "on at the target";
            // Taken before the next frame, because the push is compared with the way chosen at
            // this hit; the frame after it lets physics turn the push into velocity. A dot product
            // within 0.001 of 1 allows about 2.6 degrees.
            const Vector2 toward = Heading(*shot);
            Frames(1);
            const Vector2 pushed = onTheWay.GetComponent<Rigidbody2D>()->velocity().normalized();
            EXPECT_NEAR(Vector2::Dot(pushed, toward), 1.0f, 1e-3f) << "pushed the new way";
            for (int i = 0; i < 60 && o->activeSelf(); ++i) Frames(1);
            EXPECT_EQ(aimed.hits.size(), 1u);
            EXPECT_FALSE(o->activeSelf()) << "into the target's centre, and ended there";
        }
        // The second round uses the same places and the same pool, so leftovers would take its
        // hits.
        o->SetActive(false);
        aimed.gameObject().SetActive(false);
        onTheWay.gameObject().SetActive(false);
    }
}

TEST_F(WoodieTest, TheSkillVolleyLeavesEveryFourthFrameAndGoesOnAfterTheSkillUntilAnOrdinaryAttack) {
    HitRecorder& enemy = Enemy({0, 8, 0});
    GameObject& hero = MakeWoodie();
    Seconds(1.0f);
    const float cast = hero.GetComponent<Hero_Data>()->currentData->timeSkillCast;
    std::vector<int> castFrames;
    for (int n = 0; n < 2; ++n) {
        skill->Action();
        std::vector<int> volleys;
        int frame = 0;
        for (; skill->IsSkilling() && frame < 600; ++frame) {
            Frames(1);
            const auto fresh = FreshVolley();
            if (fresh.empty()) continue;
            volleys.push_back(frame);
            ASSERT_EQ(fresh.size(), 5u) << frame;
            std::vector<float> got, want;
            for (BulletTriggerWoodie* s : fresh) got.push_back(Heading(*s).x);
            // The five aim points lie one unit apart around the enemy at (0, 8): dx 2 gives 2 /
            // sqrt(68) = 0.243 and dx 1 gives 0.124, so 0.02 of slack cannot confuse neighbours.
            // Both lists are sorted because the order in which the search returns the shots does
            // not matter here.
            for (float dx : {2.0f, 1.0f, 0.0f, -1.0f, -2.0f}) want.push_back(Vector2(dx, 8.0f).normalized().x);
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 2e-2f) << frame;
        }
        castFrames.push_back(frame);
        ASSERT_GE(volleys.size(), 2u);
        for (std::size_t i = 1; i < volleys.size(); ++i) EXPECT_EQ(volleys[i] - volleys[i - 1], 4);
        // The skill is over; the volley is not, until the gun's next ordinary attack.
        ASSERT_TRUE(gun->isCastSkill);
        int after = 0;
        for (int i = 0; i < 120 && gun->isCastSkill; ++i) {
            Frames(1);
            after += FreshVolley().empty() ? 0 : 1;
        }
        EXPECT_GT(after, 0);
        ASSERT_FALSE(gun->isCastSkill) << "an ordinary attack cleared it";
        // Eight frames span two volley beats, so a volley still running would show.
        for (int i = 0; i < 8; ++i) {
            Frames(1);
            EXPECT_TRUE(FreshVolley().empty());
        }
        Seconds(1.0f);
    }
    // The cast time is counted on a copy: the second cast lasts as long as the first.
    EXPECT_EQ(castFrames[0], castFrames[1]);
    // The skill lasts half a second more than its cast time; three frames of slack cover the
    // counting in whole frames.
    EXPECT_NEAR(castFrames[0] / 60.0f, 0.5f + cast, 3.0f / 60.0f);
    EXPECT_FLOAT_EQ(hero.GetComponent<Hero_Data>()->currentData->timeSkillCast, cast);

    // With no enemy in reach the volley flies along the arm's right axis, one shot at a time.
    skill->Action();
    for (int i = 0; i < 120 && FreshVolley().empty(); ++i) Frames(1);
    ASSERT_FALSE(FreshVolley().empty());
    // The volley must be under way before the enemy goes. With nobody to attack, no ordinary
    // attack comes to end it, so it is still firing after the skill is over.
    enemy.gameObject().SetActive(false);
    EndShots();
    Seconds(2.0f);
    ASSERT_FALSE(skill->IsSkilling());
    FreshVolley();  // what is already out is not counted below
    int volleys = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        const auto fresh = FreshVolley();
        if (fresh.empty()) continue;
        ++volleys;
        ASSERT_EQ(fresh.size(), 1u);
        const Vector3 right = gun->body->transform().right();
        EXPECT_NEAR(Vector2::Dot(Heading(*fresh[0]), Vector2(right.x, right.y)), 1.0f, 1e-4f);
    }
    EXPECT_EQ(volleys, 10);
    EXPECT_NEAR(gun->bodyHero->transform().localEulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(WoodieTest, TheRainComesBeforeTheTargetWaitsItsDurationAndFiveMoreAndAnyTalentBringsItAtOnce) {
    HitRecorder& enemy = Enemy({0, 3.5f, 0});
    MakeWoodie();
    const auto* table = Talent<BulletRainDatabase>(TalentID::bulletRain);
    const auto* cube = Talent<EnergyCubeDatabase>(TalentID::energyCube);
    ASSERT_TRUE(table && cube);
    Seconds(1.0f);
    EXPECT_EQ(enemy.From<BulletRain>(), 0) << "asleep before the talent";

    GamePlay_Data::AddTalent(TalentID::bulletRain);
    Frames(2);
    std::vector<BulletRain*> areas = FindObjectsOfType<BulletRain>();
    ASSERT_EQ(areas.size(), 1u);
    const Vector3 centre = areas[0]->transform().position();
    EXPECT_NEAR((centre - Vector3(0, 3, 0)).magnitude(), 0.0f, 1e-4f) << "3 units toward the target";
    const float range = table->sizes[0];
    std::vector<ArrowArea*> arrows = FindObjectsOfType<ArrowArea>();
    ASSERT_EQ(arrows.size(), 5u);
    for (ArrowArea* a : arrows) {
        // A moving arrow has its landing point as goal. One not moving yet hangs 4 units above it,
        // so the point is worked out from its position.
        const Vector3 landing = a->pointerMovement->isMove ? a->pointerMovement->goal
                                                           : a->transform().position() - Vector3(0, 4, 0);
        // The size is a diameter: with a range of 2 the arrows land within 1 of the centre.
        EXPECT_LE((landing - centre).magnitude(), range * 0.5f + 1e-4f);
        EXPECT_LE(a->transform().position().y - landing.y, 4.0f + 1e-4f);
    }
    Seconds(table->durations[0] + 0.5f);
    const auto first = enemy.Of<BulletRain>();
    const float damage = table->ratioDamage * gun->data->currentData->damage;
    // One hit per tenth of a second: a duration of 2 s would make 20. Rounding matters because a
    // float division by 0.1f can fall just under the whole number, and a plain cast would then
    // lose a hit.
    ASSERT_EQ(first.size(), static_cast<std::size_t>(std::lround(table->durations[0] / 0.1f)));
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FLOAT_EQ(first[i].damage, damage);
        if (i > 0) EXPECT_NEAR(first[i].time - first[i - 1].time, 0.1f, 1.0f / 60.0f + 1e-4f);
    }
    EXPECT_TRUE(FindObjectsOfType<BulletRain>().empty()) << "off after its duration";

    // Rains start their first beat: the wait is (duration + 5) from one to the next.
    auto starts = [&] {
        std::vector<float> out;
        float last = -1.0f;
        for (const auto& h : enemy.Of<BulletRain>()) {
            // Splits the hits into rains by the silence between them: hits at 1.0, 1.1, 1.2 and
            // 8.0 give the starts 1.0 and 8.0, because beats 0.1 apart stay under the limit of
            // 0.5. The record is read anew at each call, so later rains are included.
            if (last < 0.0f || h.time - last > 0.5f) out.push_back(h.time);
            last = h.time;
        }
        return out;
    };
    // Together with the duration and half second already waited, this reaches about half a second
    // past the second start.
    Seconds(5.0f);
    ASSERT_EQ(starts().size(), 2u);
    EXPECT_NEAR(starts()[1] - starts()[0], table->durations[0] + 5.0f, 2.0f / 60.0f);

    // A talent mid-wait: the next rain at once, and the wait after it shortened by the cube.
    Seconds(3.0f);
    GamePlay_Data::AddTalent(TalentID::energyCube);
    const float taken = Time::time();
    Frames(3);
    ASSERT_EQ(starts().size(), 3u);
    EXPECT_NEAR(starts()[2], taken, 2.0f / 60.0f);
    const float m = 1.0f - cube->percentageReduceReloads[0] / 100.0f;
    // The wait is counted from the rain that the talent brought, and 0.2 s more is enough to see
    // the next first hit. A cut of 20 percent would make m = 0.8.
    Seconds(m * (table->durations[0] + 5.0f) + 0.2f);
    ASSERT_EQ(starts().size(), 4u);
    EXPECT_NEAR(starts()[3] - starts()[2], m * (table->durations[0] + 5.0f), 2.0f / 60.0f);
}

TEST_F(WoodieTest, ARainOfNoDurationEndsAtOnceHavingDoneNothing) {
    // Well inside the area, so a single beat would be recorded.
    HitRecorder& enemy = Enemy({0, 0.3f, 0});
    GameObject* o = PoolingManager::GetObjectPooled(Templates::Get("WoodieBulletRain"), Vector3::zero);
    ASSERT_TRUE(o);
    auto* area = o->GetComponent<BulletRain>();
    area->layerTarget = LayerMask::GetMask("Enemy");
    area->damage = 50.0f;
    area->Range = 1.0f;
    area->duration = 0.0f;
    area->Action();
    // Checked straight after Action(), with no frame between: the area switches itself off inside
    // the call. The two frames that follow would reveal a late hit or arrow.
    EXPECT_FALSE(o->activeSelf());
    Frames(2);
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_TRUE(FindObjectsOfType<ArrowArea>().empty());
}

TEST_F(WoodieTest, WheelMarksLieTheWayTheHeroDrivesAndTheCompanionOnlyShoots) {
    GameObject& hero = MakeWoodie();
    auto* marks = hero.GetComponentInChildren<WheelMarks>();
    ASSERT_TRUE(marks && marks->particle);
    Transform& heading = hero.transform().Find("Tank")->gameObject().transform();
    // Turn of the heading (degrees counter-clockwise) -> the marks' start rotation (degrees).
    const std::pair<float, float> turns[] = {{0.0f, 0.0f}, {90.0f, -90.0f}, {-90.0f, 90.0f}, {180.0f, 180.0f}};
    for (const auto& [turn, rotation] : turns) {
        heading.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, turn));
        Frames(1);
        // startRotation is in radians and turns the other way round from the transform: a turn of
        // 90 degrees gives -90. Half a turn looks the same either way and is expected as 180.
        EXPECT_NEAR(marks->particle->startRotation.min * Mathf::Rad2Deg, rotation, 0.1f) << turn;
    }

    GameObject& companion = Instantiate(table->sourceAuto.Get());
    EXPECT_TRUE(companion.GetComponentInChildren<Woodie_Attack>(true));
    // The search includes inactive children, so a skill or rain that was merely switched off would
    // be found too.
    EXPECT_FALSE(companion.GetComponentInChildren<Woodie_Skill>(true));
    EXPECT_FALSE(companion.GetComponentInChildren<BulletRain_Attack>(true));
}

}  // namespace
