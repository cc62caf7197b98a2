/*
 * Kills or removes pooled enemies and checks what they leave behind: children, blasts, poison,
 * boxes and gems. Kind registers a template, Spawn takes an object from the pool and initialises
 * it, and Hit damages it directly. The static Recorder list then tells which templates were taken,
 * so tests that loop clear it before each round whose takes they count. The segmented fixture adds
 * an enemy with three knots that has to be killed four times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/damage/Base_TakeDamage.h"
#include "battle/hero/Knot_Body.h"
#include "battle/hero/Knot_Head.h"
#include "core/state/GameSetup.h"
#include "engine/scene/SceneRegistry.h"
#include "opponents/enemies/EnemySumon.h"
#include "opponents/enemies/Enemy_ExplosiveOnDie.h"
#include "opponents/enemies/Enemy_Knots.h"
#include "opponents/enemies/Enemy_Knots_TakeDamage.h"
#include "opponents/enemies/Enemy_Poison.h"
#include "opponents/enemies/Enemy_Split.h"
#include "opponents/enemies/Enemy_Supply.h"
#include "opponents/support/StrikeFixture.h"

using namespace engine;
using namespace striketest;

namespace {

class EnemyDeathTest : public StrikeFixture {
public:
    // Small carries Setups so that tests can check whether spawned children were initialised.
    // Blast, Gem, Box and CritHit need no parts of their own, because the tests just count them or
    // read their position.
    EnemyDeathTest() {
        small = Plain("Small", [](GameObject& o) {
            o.AddComponent<Setups>();
            o.AddComponent<ObjectInit>();
        });
        pool = Plain("Pool", [](GameObject& o) { o.AddComponent<Burn>(); });
        Plain("Blast");
        Plain("Gem");
        Plain("Box");
        Plain("CritHit");
        Pools({Templates::Get("CritHit")});
    }
    // Game mode and level are static and outlive the fixture, so a test that changes them would
    // otherwise leak into the next one.
    ~EnemyDeathTest() override {
        GameSetup::gameMode = GameMode::normal;
        GameSetup::gameLevel = GameLevel::normal;
    }
    // A pooled enemy with health and the damage intake, and what `build` adds.
    TemplateRef Kind(const std::string& name, std::function<void(GameObject&)> build, bool segmented = false) {
        // Both values are captured by copy, because the builder may run after Kind has returned
        // and its arguments are gone.
        return Plain(name, [build, segmented](GameObject& o) {
            o.SetLayer(LayerMask::NameToLayer("Enemy"));
            o.AddComponent<Base_Data>({.healthy = 100});
            // The segmented intake replaces the plain one instead of joining it. Hit looks up
            // Base_TakeDamage in both cases, so the knot version has to be reachable through that
            // type.
            if (segmented) {
                o.AddComponent<Enemy_Knots_TakeDamage>();
            } else {
                o.AddComponent<Base_TakeDamage>();
            }
            build(o);
            o.AddComponent<ObjectInit>();
        });
    }
    // Pooled objects may be reused, so InitObject has to run on every take, not just after
    // creation. One frame then passes before the caller touches the enemy.
    GameObject& Spawn(const TemplateRef& kind, Vector3 at) {
        GameObject* o = PoolingManager::GetObjectPooled(kind, at);
        o->GetComponent<ObjectInit>()->InitObject();
        rt.Step(1);
        return *o;
    }
    static void Hit(GameObject& o, float damage, DamagerInfo info = DamagerInfo::none) {
        // The Damager lives on the stack, so the pointer is valid just for the duration of the
        // call.
        Damager d{.damage = damage, .info = info};
        o.GetComponent<Base_TakeDamage>()->TakeDamage(&d);
    }

    TemplateRef small, pool;
};

TEST_F(EnemyDeathTest, ASplitGivesTwoSetUpChildrenWithinHalfAUnitOnEachAxis) {
    TemplateRef kind = Kind("Splitter", [](GameObject& o) { o.AddComponent<Enemy_Split>().enemySource = Templates::Get("Small"); });
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Without this the second round would find four Small entries instead of two.
        Recorder::taken.clear();
        GameObject& o = Spawn(kind, {2.0f * i, 1, 0});
        Hit(o, 500);
        const std::vector<Taken> kids = Recorder::All("Small");
        ASSERT_EQ(kids.size(), 2u);
        for (const Taken& k : kids) {
            // One init per child shows that the split ran the setup itself, and did so once.
            EXPECT_EQ(k.object->GetComponent<Setups>()->inits, 1);
            // The parent stands at x = 2i, so for i = 3 a child may land from 5.5 to 6.5.
            EXPECT_LE(std::abs(k.object->transform().position().x - 2.0f * i), 0.5f);
            EXPECT_LE(std::abs(k.object->transform().position().y - 1.0f), 0.5f);
            k.object->SetActive(false);
        }
        o.SetActive(false);
    }
}

// The first case meets both conditions. The second changes just the level and the third just the
// mode, so either one alone is shown to suppress the blast.
TEST_F(EnemyDeathTest, TheDeathBlastComesOnlyInANormalStageAtVeryHard) {
    struct Case {
        GameMode mode;
        GameLevel level;
        bool blast;
    };
    PlaceHero({1.5f, 0, 0});
    for (const Case& c : {Case{GameMode::normal, GameLevel::veryhard, true}, Case{GameMode::normal, GameLevel::hard, false},
                          Case{GameMode::arena, GameLevel::veryhard, false}}) {
        // Level goes in the tens and mode in the units, which gives the three cases distinct trace
        // numbers.
        SCOPED_TRACE(static_cast<int>(c.level) * 10 + static_cast<int>(c.mode));
        GameSetup::gameMode = c.mode;
        GameSetup::gameLevel = c.level;
        hurt->hits.clear();
        Recorder::taken.clear();
        // A fresh object each time: the blast is armed when the object is made.
        GameObject& o = GameObject::Create("Bomb", {.layer = LayerMask::NameToLayer("Enemy")});
        o.AddComponent<Base_Data>({.healthy = 100}).OnObjectInited();
        o.AddComponent<Base_TakeDamage>();
        auto& bomb = o.AddComponent<Enemy_ExplosiveOnDie>();
        bomb.layerTarget = HeroMask();
        bomb.damage = 70;
        bomb.explosiveSource = Templates::Get("Blast");
        Hit(o, 500);
        // The hero's damage and the visible effect are checked separately, since one could appear
        // without the other.
        EXPECT_EQ(hurt->hits, c.blast ? std::vector<float>{70.0f} : std::vector<float>{});
        EXPECT_EQ(Recorder::Of("Blast"), c.blast ? 1 : 0);
        Destroy(o);
        rt.Step(1);
    }
}

TEST_F(EnemyDeathTest, SummonsComeHoweverTheEnemyLeavesPlayButNotWhileItsSceneUnloads) {
    TemplateRef kind = Kind("Summoner", [](GameObject& o) { o.AddComponent<EnemySumon>().smallEnemy = Templates::Get("Small"); });
    // Two exits are tried: the lifecycle call and a plain deactivation. Both must give three
    // children, so the summoning cannot depend on a lethal hit.
    const std::vector<std::function<void(GameObject&)>> ways{
        [](GameObject& o) { o.GetComponent<ObjectInit>()->DestroyObject(); },
        // The wave clearing the field switches its enemies off.
        [](GameObject& o) { o.SetActive(false); },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        Recorder::taken.clear();
        GameObject& o = Spawn(kind, {3, 3, 0});
        ways[i](o);
        const std::vector<Taken> kids = Recorder::All("Small");
        ASSERT_EQ(kids.size(), 3u);
        for (const Taken& k : kids) {
            EXPECT_EQ(k.object->GetComponent<Setups>()->inits, 1);
            // Summoned children appear exactly on the enemy, unlike split children, which are
            // scattered around it.
            EXPECT_EQ(k.object->transform().position(), Vector3(3, 3, 0));
            k.object->SetActive(false);
        }
    }
    // The scene unloading switches it off too, but nothing may come alive in a dying scene.
    Spawn(kind, {3, 3, 0});
    engine::SceneRegistry::Register("after_summoner", [](engine::Scene&) { GameObject::Create("Nothing"); });
    // Read after the spawn and before the load. The count is static, so it can still be compared
    // once the old scene's objects are gone, and a single child initialised during unloading would
    // raise it.
    const int before = Setups::total;
    rt.LoadSceneNow("after_summoner");
    EXPECT_EQ(Setups::total, before);
}

TEST_F(EnemyDeathTest, APoisonEnemyLeavesAPoolOfItsRawDamageAndASupplyEnemyABox) {
    // A 50 % reduction is active on purpose: if it were applied when the pool is laid, the burn
    // would carry 20 instead of 40.
    Upgrades({{GeneralUpgradeID::decreaseDamageRangeEnemy, 50}});
    TemplateRef kind = Kind("Poisoner", [](GameObject& o) {
        auto& p = o.AddComponent<Enemy_Poison>();
        p.poisonSource = Templates::Get("Pool");
        p.damage = 40;
        p.range = 1.5f;
        p.timeLife = 4;
        o.AddComponent<Enemy_Supply>().boxSource = Templates::Get("Box");
    });
    GameObject& o = Spawn(kind, {1, 2, 0});
    Hit(o, 500);
    ASSERT_EQ(Recorder::Of("Pool"), 1);
    auto* burn = Recorder::All("Pool")[0].object->GetComponent<Burn>();
    EXPECT_FLOAT_EQ(burn->damager.damage, 40.0f);
    EXPECT_FLOAT_EQ(burn->Range, 1.5f);
    // The lethal hit brings the poison at once, but the box has to wait for DestroyObject.
    // Checking for zero here separates the two moments.
    EXPECT_EQ(Recorder::Of("Box"), 0);
    o.GetComponent<ObjectInit>()->DestroyObject();
    ASSERT_EQ(Recorder::Of("Box"), 1);
    EXPECT_EQ(Recorder::All("Box")[0].object->transform().position(), Vector3(1, 2, 0));
}

class SegmentedEnemyTest : public EnemyDeathTest {
public:
    SegmentedEnemyTest() {
        kind = Kind("Knots", [](GameObject& o) {
            o.AddComponent<Knot_Head>();
            auto& chain = o.AddComponent<Enemy_Knots>();
            chain.explosiveSource = Templates::Get("Blast");
            chain.diamondSource = Templates::Get("Gem");
            // The knots are built as children of the enemy. Once it is spawned they are expected
            // in chain->knots and detached from it.
            for (int i = 0; i < 3; ++i) {
                GameObject& k = GameObject::Create("Knot", {.parent = &o.transform()});
                k.AddComponent<Knot_Body>({.size = 0.5f});
            }
        }, true);
    }
    TemplateRef kind;
};

TEST_F(SegmentedEnemyTest, ThreeSegmentsTakeFourLethalHitsFifteenGemsAndOneKnockDownWithoutMarks) {
    GameObject& o = Spawn(kind, {0, 0, 0});
    // Counted across all four lethal hits, so a report at every lost segment would give 4 instead
    // of 1.
    int knockDowns = 0;
    o.GetComponent<Base_TakeDamage>()->onKnockedDown.AddListener([&] { ++knockDowns; });
    auto* chain = o.GetComponent<Enemy_Knots>();
    auto* data = o.GetComponent<Base_Data>();
    // In each life 100 health drops to 40 and then to -20. The first three lethal hits cost a
    // segment and are followed by a heal to 100, while the fourth finds no segment left and kills.
    for (int lethal = 1; lethal <= 4; ++lethal) {
        SCOPED_TRACE(lethal);
        Hit(o, 60, DamagerInfo::crit);
        EXPECT_FLOAT_EQ(data->hp, 40.0f);
        Hit(o, 60, DamagerInfo::crit);
        if (lethal < 4) {
            EXPECT_EQ(chain->knotCount, 3 - lethal);
            // Segments go from the highest index down: the first lethal hit leaves a count of 2
            // and switches off knots[2], the third switches off knots[0].
            EXPECT_FALSE(chain->knots[static_cast<size_t>(3 - lethal)]->gameObject().activeSelf());
            // Hits in the 0.2 s before the heal are lost.
            Hit(o, 10);
            EXPECT_FLOAT_EQ(data->hp, -20.0f);
            // At 60 steps a second, 13 steps are about 0.217 s, just past the delay.
            rt.Step(13);
            EXPECT_FLOAT_EQ(data->hp, 100.0f);
            EXPECT_EQ(Recorder::Of("CritHit"), 0);
        }
    }
    EXPECT_EQ(knockDowns, 1);
    EXPECT_EQ(Recorder::Of("Gem"), 15);
    EXPECT_EQ(Recorder::Of("Blast"), 3);
    // The last life shows its marks again.
    EXPECT_EQ(Recorder::Of("CritHit"), 2);
}

TEST_F(SegmentedEnemyTest, APooledSegmentedEnemyKeepsItsDepthAndItsSegmentsAcrossReuses) {
    // Depths of the first life serve as the reference. They are compared exactly, so an offset
    // added again at each reuse would show up by the second life.
    std::vector<float> first;
    GameObject* o = nullptr;
    for (int life = 0; life < 10; ++life) {
        SCOPED_TRACE(life);
        o = &Spawn(kind, {static_cast<float>(life), 0, 0});
        rt.Step(5);
        auto* chain = o->GetComponent<Enemy_Knots>();
        ASSERT_EQ(chain->knots.size(), 3u);
        EXPECT_EQ(chain->knotCount, 3);
        std::vector<float> depths;
        for (const auto& k : chain->knots) {
            EXPECT_TRUE(k->gameObject().activeSelf());
            // Free in the scene, so they trail the head instead of riding on it.
            EXPECT_EQ(k->transform().parent(), nullptr);
            depths.push_back(k->transform().position().z);
        }
        if (life == 0) {
            first = depths;
            EXPECT_NEAR(first[0], 1.0f, 1e-5f);
            EXPECT_NEAR(first[2], 1.02f, 1e-5f);
        }
        EXPECT_EQ(depths, first);
        o->GetComponent<ObjectInit>()->DestroyObject();
        // The segments have no parent, so switching off the enemy does not reach them. The chain
        // has to switch them off itself.
        for (const auto& k : chain->knots) EXPECT_FALSE(k->gameObject().activeSelf());
    }
    EXPECT_EQ(Recorder::Of("Knots"), 10);
}

}  // namespace
