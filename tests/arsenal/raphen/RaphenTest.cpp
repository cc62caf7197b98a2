// Raphen and CowBoy as the content builds them, with the summon their skill calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "arsenal/heroes/raphen/CowBoy_Attack.h"
#include "arsenal/heroes/raphen/Raphen_Attack.h"
#include "arsenal/heroes/raphen/Raphen_Skill.h"
#include "arsenal/heroes/raphen/RocketPointer_Attack.h"
#include "arsenal/heroes/vobeo/RaphenCoolDownSkill.h"
#include "arsenal/heroes/vobeo/VoBeoAttackController.h"
#include "arsenal/heroes/vobeo/VoBeoAutoMove.h"
#include "arsenal/support/HeroContentFixture.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/movement/PathMovement.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "core/events/EventDispatcher.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace arsenaltest;

// Turns radians into degrees.
constexpr float kDeg = 180.0f / std::numbers::pi_v<float>;

// Finds the weapon and the skill on a hero built from the content, and gathers the shots and
// summons in the scene. One fixture serves both heroes, as they share Archer_Attack and
// Raphen_Skill.
class RaphenTest : public HeroContentFixture {
protected:
    GameObject& Make(HeroID id) {
        GameObject& hero = MakeHero(id);
        attack = hero.GetComponentInChildren<Archer_Attack>(true);
        skill = hero.GetComponent<Raphen_Skill>();
        EXPECT_TRUE(attack && skill);
        return hero;
    }
    // The hero in play for whatever follows it.
    void InPlay(GameObject& hero) {
        GameObject& loader = GameObject::Create("Loader");
        // The loader's hero field is how the summon finds whom to follow, so tests that call the
        // summon use InPlay before the skill.
        loader.AddComponent<GamePlay_LoadCharacter>().hero = &hero;
    }
    static std::vector<Bullet*> Shots() { return FindObjectsOfType<Bullet>(); }
    static std::vector<VoBeoAttackController*> Summons() { return FindObjectsOfType<VoBeoAttackController>(); }
    // Heading of a shot's flight in degrees from the arm's up axis.
    float Off(const Bullet& b) const {
        const Vector3 d = b.GetComponent<PointerMovement>()->goal - b.transform().position();
        const Vector3 u = attack->body->transform().up();
        // The cross product gives the sine part and the dot product the cosine part, so atan2
        // yields a signed angle, positive to the left. With the arm up at (0, 1) and a flight
        // along (-1, 0) the parts are 1 and 0, which is +90.
        return std::atan2(u.x * d.y - u.y * d.x, u.x * d.x + u.y * d.y) * kDeg;
    }

    Archer_Attack* attack = nullptr;
    Raphen_Skill* skill = nullptr;
};

// Runs a test once for each hero, so that whatever the two share is held to the same figures.
class BothHeroes : public RaphenTest, public ::testing::WithParamInterface<HeroID> {};

TEST_P(BothHeroes, ReloadReachAndPacketFollowTheTalentAndTheSkill) {
    Make(GetParam());
    Frames(1);
    const float damage = attack->data->currentData->damage;
    EXPECT_FLOAT_EQ(attack->timeAttack(), 0.6f);
    EXPECT_FLOAT_EQ(attack->range(), 4.5f);
    EXPECT_FLOAT_EQ(attack->damager().damage, damage * 3.0f);
    // Setting the flag by hand changes reload, reach and damage together, without the summon that
    // Action would call. Shots come far faster but weigh less: 0.9 of the hero's damage in place
    // of 3.
    skill->SetIsSkilling(true);
    EXPECT_FLOAT_EQ(attack->timeAttack(), 0.01f);
    EXPECT_FLOAT_EQ(attack->range(), 6.0f);
    EXPECT_FLOAT_EQ(attack->damager().damage, damage * 0.9f);
    skill->SetIsSkilling(false);
    // The skill runs the main-skill time of whichever hero it is on.
    EXPECT_FLOAT_EQ(skill->timeAction(), 8.0f);
    // The reload stays at 0.6 through five levels and drops to zero at the sixth, so the last
    // level is added apart from the others.
    for (int level = 1; level <= 5; ++level) GamePlay_Data::AddTalent(TalentID::raphenAttack);
    EXPECT_FLOAT_EQ(attack->timeAttack(), 0.6f);
    GamePlay_Data::AddTalent(TalentID::raphenAttack);
    EXPECT_FLOAT_EQ(attack->timeAttack(), 0.0f);
    EXPECT_EQ(attack->countBullet, 6);
}

TEST_P(BothHeroes, WithNoReloadOneAttackComesEachFrameOnceTheBodyFacesTheTarget) {
    Make(GetParam());
    Frames(1);
    for (int level = 1; level <= 6; ++level) GamePlay_Data::AddTalent(TalentID::raphenAttack);
    // Behind the resting body (which points up): it has to turn before the first shot.
    Enemy({0.0f, -3.0f, 0});
    int attacks = 0;
    // Attack animations play on track 1. A new entry there that is not the empty one marks an
    // attack, and comparing entry pointers tells a new attack from one still playing.
    const auto* state = &attack->skeletonAnimation->state();
    const TrackEntry* last = state->GetCurrent(1);
    for (int frame = 0; frame < 90; ++frame) {
        const std::size_t before = Shots().size();
        Frames(1);
        const TrackEntry* now = state->GetCurrent(1);
        if (now && now != last && !now->isEmpty()) {
            ++attacks;
            const Vector3 u = attack->body->transform().up();
            // The enemy is straight below, so the cosine of the angle between the body and the
            // target is -u.y. The clamp keeps rounding from pushing it past 1, where acos has no
            // result. The limit is ten degrees plus half a degree of slack.
            EXPECT_LT(std::acos(std::clamp(-u.y, -1.0f, 1.0f)) * kDeg, 10.5f) << "a shot only once facing the target";
        }
        last = now;
        const std::size_t flown = Shots().size() - before;
        // At level 6 CowBoy's fan has six shots, while Raphen still looses one arrow, so more than
        // that in a frame would mean two attacks.
        EXPECT_LE(flown, static_cast<std::size_t>(GetParam() == HeroID::hero3 ? 1 : 6)) << "one attack a frame at most";
    }
    EXPECT_GE(attacks, 1);
    // In these 1.5 s the ordinary reload of 0.6 would allow about three attacks, at most 18 shots
    // even for CowBoy, so more than 30 shows there was no waiting.
    EXPECT_GT(Shots().size(), 30u) << "no cool-down";
}

TEST_P(BothHeroes, TheSkillCallsExactlyOneSummonEvenWithNoEnemyAndFiresNothing) {
    GameObject& hero = Make(GetParam());
    InPlay(hero);
    // Gives the hero and the loader time to settle before the skill asks for a summon.
    Seconds(0.5f);
    skill->Action();
    EXPECT_TRUE(skill->IsSkilling());
    EXPECT_TRUE(skill->loaderObj->activeSelf()) << "the bar shows while it runs";
    Seconds(1.0f);
    ASSERT_EQ(Summons().size(), 1u);
    VoBeoAttackController& summon = *Summons()[0];
    EXPECT_EQ(summon.data->database, ResourcesData::GetHeroDatabase(HeroID::hero2)) << "the summons' stats";
    // The weapon keeps this flag while its summon is out; it is what holds back a second one.
    EXPECT_TRUE(attack->isCastSkill);
    // An enemy in reach during the skill draws no shot and no second summon.
    Enemy({3.0f, 0.0f, 0});
    Seconds(2.0f);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(Summons().size(), 1u);
    // Together with the 3 s already passed this makes 9, one more than the skill's 8.
    Seconds(6.0f);
    EXPECT_FALSE(skill->IsSkilling());
    EXPECT_FALSE(skill->loaderObj->activeSelf());
    Seconds(1.0f);
    EXPECT_FALSE(Shots().empty()) << "after the skill the weapon shoots again";
}

TEST_P(BothHeroes, RaphenLoosesOneArrowAndCowBoyAFanWhoseFirstShotFliesStraight) {
    Make(GetParam());
    Frames(1);
    // Three arrows at level 3 of the talent, which a test may post for CowBoy too.
    for (int level = 1; level <= 3; ++level) GamePlay_Data::AddTalent(TalentID::raphenAttack);
    // Both weapons hold a count of three, yet Raphen's volley is a single arrow: the count alone
    // does not decide how many shots fly.
    ASSERT_EQ(attack->countBullet, 3);
    Enemy({0.0f, 4.0f, 0});
    // Stops on the first frame with a shot in the scene, so the list holds one volley and not
    // parts of two.
    for (int frame = 0; frame < 120 && Shots().empty(); ++frame) Frames(1);
    const std::vector<Bullet*> volley = Shots();
    ASSERT_EQ(volley.size(), GetParam() == HeroID::hero3 ? 1u : 3u);
    int straight = 0;
    for (const Bullet* b : volley) {
        const float off = Off(*b);
        straight += std::fabs(off) < 0.01f ? 1 : 0;
        // The widest shot leans by a fifth of its forward distance to the side, which is
        // atan(0.2), about 11.3 degrees.
        EXPECT_LE(std::fabs(off), std::atan(0.2f) * kDeg + 0.01f);
    }
    EXPECT_EQ(straight, 1) << "the first along the body";
}

INSTANTIATE_TEST_SUITE_P(RaphenAndCowBoy, BothHeroes, ::testing::Values(HeroID::hero3, HeroID::hero11));

// The target stands 3 to the right and 2 up, level or 2 down, so the heading is about 34 degrees,
// 0 or -34. With the summon out the upper and side animations run at half speed, while the
// downward one keeps its full speed.
TEST_F(RaphenTest, TheShotAnimationFollowsWhereTheTargetStandsAndTheSummon) {
    struct Case {
        float y;
        bool summonOut;
        const char* animation;
        float speed;
    } cases[] = {
        {2.0f, false, "attackUp", 1.0f},     {0.0f, false, "attackBeside", 1.0f}, {-2.0f, false, "attackDown", 1.0f},
        {2.0f, true, "attackUp", 0.5f},      {0.0f, true, "attackBeside", 0.5f},  {-2.0f, true, "attackDown", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation + std::string(c.summonOut ? " with the summon" : ""));
        GameObject& hero = Make(HeroID::hero3);
        HitRecorder& enemy = Enemy({3.0f, c.y, 0});
        // Set directly, so that the choice of animation is tested without a real summon in the
        // scene.
        attack->isCastSkill = c.summonOut;
        const TrackEntry* entry = nullptr;
        for (int frame = 0; frame < 120 && !entry; ++frame) {
            Frames(1);
            const TrackEntry* now = attack->skeletonAnimation->state().GetCurrent(1);
            // Takes the first entry that is not empty, as an empty one can stand on the track
            // between attacks.
            if (now && !now->isEmpty()) entry = now;
        }
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->animationName(), c.animation);
        EXPECT_FLOAT_EQ(entry->timeScale, c.speed);
        Destroy(&enemy.gameObject());
        Destroy(&hero);
        // A frame passes after Destroy, so that neither the old hero nor the old enemy takes part
        // in the next case.
        Frames(1);
    }
}

// The bend of rocket i out of n is -1 + 2i / n. For three rockets that gives -1, -1/3 and 1/3, so
// the volley does not reach +1 and is not symmetrical.
TEST_F(RaphenTest, ARocketVolleyCurvesFromMinusOneUpByTwoOverItsCountAtItsOwnSpeed) {
    EXPECT_FLOAT_EQ(RocketPointer_Attack::Curvature(0, 1), -1.0f);
    Make(HeroID::hero3);
    HitRecorder& enemy = Enemy({0.0f, 4.0f, 0});
    Frames(1);
    // Level 2: three rockets.
    GamePlay_Data::AddTalent(TalentID::superCannon);
    GamePlay_Data::AddTalent(TalentID::superCannon);
    std::vector<float> bends;
    std::vector<RocketPointer*> seen;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        for (RocketPointer* r : FindObjectsOfType<RocketPointer>()) {
            // A rocket stays in the scene for many frames; it is measured on the first one and
            // passed over afterwards.
            if (std::find(seen.begin(), seen.end(), r) != seen.end()) continue;
            seen.push_back(r);
            const auto& points = r->pathMovement->points;
            // The middle entry of the list stands for the middle of the curve, which holds closely
            // enough only when the points are many.
            ASSERT_GT(points.size(), 90u);
            EXPECT_FLOAT_EQ(r->pathMovement->Speed(), 6.3f);
            // A quadratic curve's middle stands half its bend off the chord's middle.
            const Vector3 s = points.front();
            const Vector3 e = points.back();
            const Vector3 m = points[points.size() / 2];
            const Vector2 chord(e.x - s.x, e.y - s.y);
            const Vector2 side(m.x - (s.x + e.x) * 0.5f, m.y - (s.y + e.y) * 0.5f);
            // The cross product over the chord's length is the signed distance of the middle from
            // the chord. Doubling it gives the bend back: a middle 0.5 to the left means a bend of
            // +1.
            bends.push_back(2.0f * (chord.x * side.y - chord.y * side.x) / chord.magnitude());
        }
    }
    ASSERT_EQ(bends.size(), 3u);
    const float expected[] = {-1.0f, -1.0f / 3.0f, 1.0f / 3.0f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(bends[i], expected[i], 0.05f) << i;
    EXPECT_GE(enemy.From<RocketPointer_Attack>(), 1) << "the blasts reach the target";
}

TEST_F(RaphenTest, TheLandingHitsWithinFiveAndPushesOnlyWhatHasABody) {
    GameObject& hero = Make(HeroID::hero3);
    InPlay(hero);
    Seconds(0.5f);
    skill->Action();
    // The summon lands at (2, 0). A crate (no body) among the candidates stops nothing.
    HitRecorder& crate = Enemy({3.0f, 0.0f, 0});
    // Four units straight above the landing point, inside the reach of 5, while the far enemy at
    // 5.5 below is outside it.
    HitRecorder& near = Enemy({2.0f, 4.0f, 0});
    auto& body = near.gameObject().AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
    HitRecorder& far = Enemy({2.0f, -5.5f, 0});
    far.gameObject().AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
    Seconds(0.6f);
    ASSERT_EQ(Summons().size(), 1u);
    // The landing deals twice the summon's own damage; the hero's figure has no part in it.
    const float landing = Summons()[0]->data->currentData->damage * 2.0f;
    ASSERT_EQ(crate.From<VoBeoAttackController>(), 1);
    EXPECT_FLOAT_EQ(crate.hits[0].damage, landing);
    ASSERT_EQ(near.From<VoBeoAttackController>(), 1);
    // The enemy is straight above the landing, so a push away from the centre would have no x
    // part. A positive x shows that the push follows the summon's facing instead.
    EXPECT_GT(body.velocity().x, 0.0f) << "pushed along the summon's right axis";
    EXPECT_EQ(far.From<VoBeoAttackController>(), 0);
}

// The parameter is true when the summon leaves because the hero falls, and false when its own time
// runs out.
class Leaving : public RaphenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Leaving, ItLeavesAfterTwentyFiveSecondsOrWhenTheHeroFallsAndOnlyThenComesAgain) {
    const bool heroFalls = GetParam();
    GameObject& hero = Make(HeroID::hero3);
    InPlay(hero);
    Seconds(0.5f);
    skill->Action();
    Seconds(0.5f);
    ASSERT_EQ(Summons().size(), 1u);
    GameObject& summon = Summons()[0]->gameObject();
    auto* life = summon.GetComponent<RaphenCoolDownSkill>();
    int left = 0;
    EventDispatcher::AddEvent(EventID::HeroDisableCastSkill, [&left](const std::any&) { ++left; });
    if (heroFalls) {
        Seconds(2.0f);
        // The event alone stands for the hero's fall; his health is untouched, and his skill goes
        // on running.
        EventDispatcher::PostEvent(EventID::RaphenDie);
    } else {
        Seconds(24.0f);
        ASSERT_TRUE(summon.activeSelf());
        // The first skill ended long ago, so this one starts a new 8 s. It must find the summon
        // still out, and it must still be running when the summon leaves.
        skill->Action();
        Seconds(0.4f);
        EXPECT_EQ(Summons().size(), 1u) << "no second summon while it is out";
    }
    // Brings the timed case to about 25.5 s after the first Action, just past the summon's 25 s,
    // and gives the other case time to act on the event.
    Seconds(0.6f);
    EXPECT_TRUE(life->repeat) << "leaving";
    EXPECT_TRUE(summon.activeSelf()) << "for a second of real time";
    EXPECT_EQ(left, 0);
    Seconds(1.0f);
    EXPECT_EQ(left, 1) << "it said it left";
    // The skill still runs, so its next attack calls it straight back, fresh.
    EXPECT_EQ(Summons().size(), 1u);
    // The same object is looked at again, so being active here means that it was taken back into
    // use and not replaced by another.
    EXPECT_TRUE(summon.activeSelf());
    EXPECT_FALSE(life->repeat);
    // The timer counts down from 25 and the summon has been back for less than a second, so more
    // than 24 must remain.
    EXPECT_GT(life->timing, 24.0f);
    EXPECT_TRUE(attack->isCastSkill);
}

// Both ways of leaving have to end in the same state, so they share the checks in the second half
// of the test.
INSTANTIATE_TEST_SUITE_P(TimerAndFall, Leaving, ::testing::Bool());

TEST_F(RaphenTest, WithNoEnemyNearTheSummonKeepsItsPlayByTheHeroBeyondItsRange) {
    GameObject& hero = Make(HeroID::hero3);
    InPlay(hero);
    Seconds(0.5f);
    skill->Action();
    Seconds(1.0f);
    ASSERT_EQ(Summons().size(), 1u);
    GameObject& summon = Summons()[0]->gameObject();
    auto* mover = summon.GetComponent<VoBeoAutoMove>();
    // Its place is (1, 1) from the hero; it walks until it is within its range of it, no nearer.
    for (const Vector3 heroAt : {Vector3(0.0f, 0.0f, 0.0f), Vector3(-6.0f, 3.0f, 0.0f)}) {
        // Moving the hero to (-6, 3) moves the place to (-5, 4), well out of range, so the summon
        // has to set off again and come to it from another side.
        hero.transform().SetPosition(heroAt);
        Seconds(3.0f);
        const Vector3 place = heroAt + Vector3(1.0f, 1.0f, 0.0f);
        const Vector3 at = summon.transform().position();
        const float gap = Vector2(at.x - place.x, at.y - place.y).magnitude();
        EXPECT_LE(gap, mover->rangeMove + 0.05f);
        // The lower bound shows that it stops at the edge of its range; walking right up to the
        // place would bring the gap near zero.
        EXPECT_GT(gap, mover->rangeMove * 0.8f);
    }
}

}  // namespace
