// The player's Hadad as the content builds him: bolts from his staff that jump on with his
// talent, the thunder cloud of his skill, and the ring of lightning of his own talent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "arsenal/heroes/hadad/CircleLightning.h"
#include "arsenal/heroes/hadad/CircleLightning_Attack.h"
#include "arsenal/heroes/hadad/CloundThunder_Hadad_Skill.h"
#include "arsenal/heroes/hadad/Hadad_Attack.h"
#include "arsenal/heroes/hadad/Hadad_Skill.h"
#include "arsenal/heroes/hadad/LightningStrike_Hadad.h"
#include "arsenal/support/HeroContentFixture.h"
#include "battle/damage/IStun.h"
#include "core/tables/heroes/HadadDatabase.h"
#include "core/tables/talents/CircleLightningHadadDatabase.h"
#include "core/tables/talents/HadadAttackDatabase.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace arsenaltest;

// Counts the stuns an enemy is given. It sits beside the HitRecorder on the same object, so a hit
// with a stun can be told from a hit without one.
class StunRecorder : public Behaviour, public IStun {
public:
    int stuns = 0;
    void Stun() override { ++stuns; }
};

// The staff and skill pointers are null until MakeHadad has run, so Damage and the checks on
// either one have to come after it.
class HadadTest : public HeroContentFixture {
protected:
    GameObject& MakeHadad() {
        GameObject& hero = MakeHero(HeroID::hero7);
        EXPECT_EQ(table->heroName, "Hadad");
        staff = hero.GetComponentInChildren<Hadad_Attack>();
        skill = hero.GetComponent<Hadad_Skill>();
        // EXPECT and not ASSERT, since gtest's ASSERT returns without a value and cannot be used
        // in a function that returns a reference.
        EXPECT_TRUE(staff && skill);
        return hero;
    }
    // An enemy that can be pushed.
    HitRecorder& Body(Vector3 at) {
        HitRecorder& target = Enemy(at);
        // Without gravity it gains no speed by itself, so any velocity read later comes from a
        // push.
        target.gameObject().AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        return target;
    }
    // The bolts on now.
    static std::vector<LightningStrike_Hadad*> Bolts() { return FindObjectsOfType<LightningStrike_Hadad>(); }
    bool StepUntil(const std::function<bool()>& pred, float seconds) {
        // Seconds become whole frames at sixty a second, with a fraction cut off: 0.5 gives 30.
        // The result tells whether the condition held before the frames ran out.
        return rt.StepUntil(pred, static_cast<int>(seconds * 60.0f));
    }
    // Reads the hero's live stats, so it follows any change made to them during a test.
    float Damage() const { return staff->data->currentData->damage; }

    Hadad_Attack* staff = nullptr;
    Hadad_Skill* skill = nullptr;
};

TEST_F(HadadTest, EveryBoltTemplateLandsItsHitsOnItsOwnAnimationAndGoesOff) {
    LogCapture log;
    GameObject& hero = MakeHadad();
    // Reads the component on the template itself, without making a copy, to find which bolt the
    // cloud fires.
    const auto* cloud = Templates::Get("HadadThunderCloud").Root()->GetComponent<CloundThunder_Hadad_Skill>();
    ASSERT_TRUE(cloud);
    const TemplateRef bolts[] = {staff->lightningSource, cloud->lightningSource};
    HitRecorder& target = Enemy({2.0f, 0.0f, 0});
    for (const TemplateRef& source : bolts) {
        SCOPED_TRACE(source.name());
        ASSERT_TRUE(source);
        const auto* animator = source.Root()->GetComponent<Animator>();
        ASSERT_TRUE(animator && source.Root()->GetComponent<LightningStrike_Hadad>());
        const AnimatorControllerData* controller = AnimationAssets::FindController(animator->controllerName());
        ASSERT_TRUE(controller);
        const AnimatorStateData* strike = controller->FindState(controller->defaultState);
        ASSERT_TRUE(strike);
        EXPECT_TRUE(std::any_of(strike->events.begin(), strike->events.end(), [&](const AnimatorEventData& e) {
            return e.function == LightningStrike_Hadad::kHitEvent && e.time <= strike->length;
        })) << "a bolt without its hit event stays on forever";

        // Fired at a target with a packet of no weapon's, it hits within its animation and is
        // off again.
        auto own = [&] {
            // The hero's staff may be firing at the same enemy in the meantime. Its hits carry a
            // taker, while the bolts fired by hand here carry none, so only those are counted.
            return std::count_if(target.hits.begin(), target.hits.end(), [](const auto& h) { return !h.taker; });
        };
        // Hits pile up over both templates, so each round is measured from its own starting count.
        const auto before = own();
        GameObject* o = PoolingManager::GetObjectPooled(source, hero.transform().position());
        auto* bolt = o->GetComponent<LightningStrike_Hadad>();
        bolt->layerTarget = LayerMask::GetMask("Enemy");
        // With no spread the bolt has nowhere to go after its target, so exactly one more hit is
        // expected. This and the layer must be set before Fire.
        bolt->spread = 0;
        bolt->Fire(hero.transform(), target.gameObject());
        // The strike's own length and three frames more, enough for the hit event and for the bolt
        // to switch itself off.
        Seconds(strike->length + 0.05f);
        EXPECT_EQ(own(), before + 1);
        EXPECT_FALSE(o->activeSelf());
    }
    for (const LogRecord& r : log.records()) {
        EXPECT_TRUE(r.level != LogLevel::Warning && r.level != LogLevel::Error) << r.text;
    }
}

TEST_F(HadadTest, ABoltHitsOncePlusItsJumpsAndFollowsItsMovingTarget) {
    HitRecorder& enemy = Enemy({3.0f, 0.0f, 0});
    MakeHadad();
    const auto* thunder = Talent<HadadAttackDatabase>(TalentID::hadadAttack);
    // The size is checked first because entries 3 and 5 are read further down.
    ASSERT_TRUE(thunder && thunder->countThunders.size() == 6u);
    EXPECT_FLOAT_EQ(staff->timeAttack(), thunder->timeLoad) << "his rhythm before the talent";

    // While the first bolt is on, it lies from the staff to wherever the target has gone.
    ASSERT_TRUE(StepUntil([] { return !Bolts().empty(); }, 3.0f));
    LightningStrike_Hadad& bolt = *Bolts()[0];
    const Vector3 root = staff->transform().position();
    for (const Vector3 at : {Vector3(3.5f, 1.0f, 0), Vector3(2.0f, -2.0f, 0)}) {
        enemy.transform().SetPosition(at);
        Frames(1);
        // The strike is short and may end between the two moves; a bolt that is off no longer
        // follows anything.
        if (!bolt.gameObject().activeSelf()) break;
        const float d = Vector2::Distance({root.x, root.y}, {at.x, at.y});
        // The bolt is stretched along x to span the gap. With the staff at the origin and the
        // target at (3.5, 1), d is about 3.64 and the scale about 1.42, while the middle of the
        // bolt lies at (1.75, 0.5).
        EXPECT_NEAR(bolt.transform().localScale().x, d / 2.56f, 1e-4f);
        EXPECT_FLOAT_EQ(bolt.transform().localScale().y, 2.0f);
        EXPECT_LT(Vector3::Distance(bolt.transform().position(), (root + at) * 0.5f), 1e-4f);
    }
    enemy.transform().SetPosition({3.0f, 0.0f, 0});

    // Levels taken before each cast; the lone enemy takes every jump itself.
    struct Case {
        int levels;
        int hits;
    } cases[] = {{0, 1}, {4, 1 + thunder->countThunders[3]}, {6, 1 + thunder->countThunders[5]}};
    ASSERT_EQ(thunder->countThunders[3], 3);
    // Carried over from case to case, so each one adds only the levels still lacking: none, then
    // four, then two.
    int taken = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        // The running cast plays out first.
        StepUntil([] { return Bolts().empty(); }, 2.0f);
        for (; taken < c.levels; ++taken) GamePlay_Data::AddTalent(TalentID::hadadAttack);
        EXPECT_EQ(staff->countThunder, c.hits - 1);
        // Earlier hits are dropped, so the wait below ends at the first hit of a bolt cast with
        // the new level.
        enemy.hits.clear();
        ASSERT_TRUE(StepUntil([&] { return enemy.From<Hadad_Attack>() > 0; }, 2.0f));
        // One bolt; its hits come one strike animation apart, then it is off.
        Seconds(0.08f * static_cast<float>(c.hits) + 0.1f);
        const auto hits = enemy.Of<Hadad_Attack>();
        EXPECT_EQ(static_cast<int>(hits.size()), c.hits);
        for (const auto& hit : hits) EXPECT_FLOAT_EQ(hit.damage, Damage());
        EXPECT_TRUE(Bolts().empty());
    }
}

TEST_F(HadadTest, JumpsGoToEnemiesNearTheBoltAndEndWhenNoneIsLeft) {
    // Two enemies near each other and one beyond 4 of every link.
    HitRecorder& first = Enemy({3.0f, 0.0f, 0});
    // About 1.8 from the first enemy, so a bolt can pass back and forth between them; the far one
    // is some 11 units from the first.
    HitRecorder& second = Enemy({4.5f, 1.0f, 0});
    HitRecorder& far = Enemy({-4.5f, -8.0f, 0});
    MakeHadad();
    Frames(1);
    // Four levels allow three jumps, so a full bolt makes four hits.
    for (int level = 0; level < 4; ++level) GamePlay_Data::AddTalent(TalentID::hadadAttack);
    Seconds(4.0f);
    // Lets the last bolt finish, because one caught halfway would break the division by four
    // below.
    StepUntil([] { return Bolts().empty(); }, 1.0f);
    // A cautious count of the casts that fit into four seconds. With a rhythm of 1 s it is 3, so
    // the hits must lie between 12 and 20.
    const int bolts = std::max(1, static_cast<int>(std::floor(4.0f / staff->timeAttack())) - 1);
    // Only the sum is fixed; how one bolt's hits are shared depends on which of the two it struck
    // first.
    const int hits = first.From<Hadad_Attack>() + second.From<Hadad_Attack>();
    EXPECT_GE(hits, 4 * bolts);
    EXPECT_LE(hits, 4 * (bolts + 2));
    EXPECT_EQ(hits % 4, 0) << "every bolt takes all of its three jumps";
    EXPECT_EQ(far.From<Hadad_Attack>(), 0);
}

TEST_F(HadadTest, TheCloudFollowsAsideAndAboveAndStrikesWithinFourEveryTwentiethOfASecond) {
    // Once the cloud has settled at (1, -1), this enemy is 3 units from it and the next one 5, one
    // on either side of its reach of 4.
    HitRecorder& under = Enemy({1.0f, 2.0f, 0});
    HitRecorder& beyond = Enemy({6.0f, -1.0f, 0});
    GameObject& hero = MakeHadad();
    Frames(1);
    skill->Action();
    EXPECT_TRUE(skill->IsSkilling());
    CloundThunder_Hadad_Skill* cloud = nullptr;
    // The skill casts before the cloud appears, so the test waits for it and keeps the pointer for
    // all later checks.
    ASSERT_TRUE(StepUntil(
        [&] {
            auto clouds = FindObjectsOfType<CloundThunder_Hadad_Skill>();
            cloud = clouds.empty() ? nullptr : clouds[0];
            return cloud != nullptr;
        },
        1.0f));
    EXPECT_FLOAT_EQ(cloud->damager.damage, skill->damager().damage);
    const float timeSkill = cloud->timeSkill;
    EXPECT_FLOAT_EQ(timeSkill, skill->timeAction());
    Seconds(3.0f);
    EXPECT_FALSE(skill->IsSkilling()) << "only the cast holds the staff";
    // The resting place is the hero's position plus (1, -1, 2). After three seconds the cloud must
    // be almost there.
    EXPECT_LT(Vector3::Distance(cloud->transform().position(), Vector3(1.0f, -1.0f, 2.0f)), 0.02f);
    hero.transform().SetPosition({1.0f, 0.0f, 0});
    Seconds(1.0f);
    // The hero has moved one unit along x and the resting place with him. The wider margin after a
    // single second leaves room for a cloud that is still closing in.
    EXPECT_LT(Vector3::Distance(cloud->transform().position(), Vector3(2.0f, -1.0f, 2.0f)), 0.3f);

    Seconds(timeSkill);
    EXPECT_FALSE(cloud->gameObject().activeSelf());
    const auto hits = under.Of<Hadad_Skill>();
    // A cloud of 5 s would strike 100 times; two either way are allowed for the ends.
    EXPECT_NEAR(static_cast<float>(hits.size()), timeSkill / 0.05f, 2.0f);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].time - hits[i - 1].time, 0.05f, 1.0f / 60.0f + 1e-4f);
    }
    EXPECT_EQ(beyond.From<Hadad_Skill>(), 0);

    // With no time to strike, the next cloud goes at once.
    dynamic_cast<HadadData&>(*staff->data->currentData).timeMainSkill = 0.0f;
    under.hits.clear();
    skill->Action();
    Seconds(1.0f);
    EXPECT_FALSE(cloud->gameObject().activeSelf());
    EXPECT_EQ(under.From<Hadad_Skill>(), 0);
}

TEST_F(HadadTest, TheRingGrowsShrinksAtTheTopLevelFadesAndEndsAtItsFirstContact) {
    GameObject& hero = MakeHadad();
    // The flag includes objects that are switched off, so the weapon is found even while it sleeps
    // before its talent.
    auto* weapon = hero.GetComponentInChildren<CircleLightning_Attack>(true);
    ASSERT_TRUE(weapon);
    const auto* rings = Talent<CircleLightningHadadDatabase>(TalentID::circleLightning);
    ASSERT_TRUE(rings);
    // Goes past the weapon's own delay, so that an empty scene cannot be put down to a ring that
    // was still on its way.
    Seconds(weapon->timeDelayToAttack + 1.0f);
    EXPECT_TRUE(FindObjectsOfType<CircleLightning>().empty()) << "nothing before the talent";

    struct Case {
        int level;
        bool shrinks;
    } cases[] = {{5, false}, {6, true}};
    // Levels add up across the cases: five calls for the first and one more for the second.
    int taken = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (; taken < c.level; ++taken) GamePlay_Data::AddTalent(TalentID::circleLightning);
        const float size = rings->sizes[static_cast<std::size_t>(c.level - 1)];
        CircleLightning* ring = nullptr;
        // Frames of 0.01 s: one step of the ring's sequence each.
        for (int i = 0; i < 100 && !ring; ++i) {
            // At 1/60 s a frame, some frames would hold two steps of the sequence, and the step by
            // step comparison below would see jumps of 0.1.
            rt.RunFrame(0.01);
            auto all = FindObjectsOfType<CircleLightning>();
            ring = all.empty() ? nullptr : all[0];
        }
        ASSERT_TRUE(ring);
        EXPECT_FLOAT_EQ(ring->damager.damage, Damage() * rings->ratioDamage);
        std::vector<float> scales;
        std::vector<float> alphas;
        // The cap of 400 samples, four seconds, makes a ring that never ends fail the test instead
        // of hanging it.
        while (ring->gameObject().activeSelf() && scales.size() < 400) {
            // Sampled before the frame runs, so the first entry is the ring as it was found and
            // the last is its state just before it went off.
            scales.push_back(ring->transform().localScale().x);
            alphas.push_back(ring->particle1->startColor.a);
            rt.RunFrame(0.01);
        }
        ASSERT_LT(scales.size(), 400u);
        const auto peak = std::max_element(scales.begin(), scales.end());
        EXPECT_GE(*peak, size - 1e-4f);
        EXPECT_LT(*peak, size + 0.05f);
        // max_element returns the first of equal values, so this index is where growing stopped.
        // From 1 to a size of 3 it takes 2 / 0.05 = 40 steps.
        EXPECT_NEAR(static_cast<float>(peak - scales.begin()), (size - 1.0f) / 0.05f, 2.0f) << "0.05 per 0.01 s";
        for (std::size_t i = 1; i < scales.size(); ++i) {
            // The scale may rest or move by one full step in either direction; anything in between
            // fails.
            EXPECT_NEAR(std::abs(scales[i] - scales[i - 1]), scales[i] == scales[i - 1] ? 0.0f : 0.05f, 1e-4f);
        }
        // A ring that shrinks ends back at 1, the other at its peak, each within one step.
        EXPECT_NEAR(scales.back(), c.shrinks ? 1.0f : *peak, 0.051f);
        // It fades only once it has done growing and shrinking, 0.03 a step, down to nothing.
        const auto fadeFrom = std::find_if(alphas.begin(), alphas.end(), [](float a) { return a < 1.0f; });
        ASSERT_NE(fadeFrom, alphas.end());
        // The scale where fading starts equals the last one, so the size no longer changed while
        // the ring faded.
        EXPECT_NEAR(scales[static_cast<std::size_t>(fadeFrom - alphas.begin())], scales.back(), 1e-4f);
        EXPECT_LE(alphas.back(), 0.03f + 1e-4f);
        // From full to nothing at 0.03 a step takes about 33 samples.
        EXPECT_NEAR(static_cast<float>(alphas.end() - fadeFrom), 1.0f / 0.03f, 2.0f);
    }

    // The first enemy it meets while growing is hit and pushed off, and the ring ends there; the
    // physics sends no exit for it then, so no second hit and no stun follow.
    HitRecorder& met = Body({2.9f, 0.0f, 0});
    auto& stun = met.gameObject().AddComponent<StunRecorder>();
    CircleLightning* ring = nullptr;
    ASSERT_TRUE(StepUntil([&] { return met.From<CircleLightning_Attack>() > 0; }, 6.0f));
    // The ring is off by now, so the search has to include objects that are not active.
    ring = FindObjectsOfType<CircleLightning>(true)[0];
    EXPECT_FALSE(ring->gameObject().activeSelf());
    // Still below its full size, which shows that the contact cut its growth short.
    EXPECT_LT(ring->transform().localScale().x, rings->sizes[5]);
    // Gives the push time to reach the body, and gives a second hit or a stun the chance to show
    // up if there were one.
    Frames(5);
    EXPECT_GT(met.GetComponent<Rigidbody2D>()->velocity().x, 0.0f) << "away from the hero";
    EXPECT_EQ(met.From<CircleLightning_Attack>(), 1);
    EXPECT_EQ(stun.stuns, 0);

    // One that leaves it while it is on is hit, stunned and pushed, and the ring stays on.
    HitRecorder& leaving = Body({0.0f, -1.0f, 0});
    auto& leavingStun = leaving.gameObject().AddComponent<StunRecorder>();
    Frames(1);
    ring->gameObject().SetActive(true);
    // Called directly, with no frame run since the ring was switched on, so the exit alone is
    // tested and no contact found by the physics can end the ring first.
    ring->OnTriggerExit2D(*leaving.GetComponent<CircleCollider2D>());
    EXPECT_EQ(leaving.From<CircleLightning_Attack>(), 1);
    EXPECT_EQ(leavingStun.stuns, 1);
    EXPECT_TRUE(ring->gameObject().activeSelf());
    // Off again before time moves on, so the ring cannot touch anyone during the frames that let
    // the push take effect.
    ring->gameObject().SetActive(false);
    Frames(5);
    EXPECT_LT(leaving.GetComponent<Rigidbody2D>()->velocity().y, 0.0f) << "away from the hero";
}

}  // namespace
