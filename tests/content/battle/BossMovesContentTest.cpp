// The bosses' leaps, jumps, rolls and charges as the content gives them: which boss carries what,
// that every animation a move plays is in its boss's skeleton, and the rules that keep the split
// and the shared jump sound.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/enemy/Enemy_AroundScreen.h"
#include "content/battle/BattleContent.h"
#include "core/support/StateFixture.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "opponents/bosses/Boss2_CastSkillDuplicate.h"
#include "opponents/bosses/Boss2_Spilit.h"
#include "opponents/bosses/Boss3_CastSkillBooster.h"
#include "opponents/bosses/Boss_Destroyed.h"
#include "opponents/bosses/actions/Boss11_AttackArea.h"
#include "opponents/bosses/actions/Boss11_JumpAttack.h"
#include "opponents/bosses/actions/Boss11_RollAttack.h"
#include "opponents/bosses/actions/Boss1_AttackArea.h"
#include "opponents/bosses/actions/Boss1_Kamikaze.h"
#include "opponents/bosses/actions/Boss2_AttackArea.h"
#include "opponents/bosses/actions/Boss2_AttackStep2.h"
#include "opponents/bosses/actions/Boss3_AttackArea.h"
#include "opponents/bosses/actions/Boss3_CastSkillShoot.h"
#include "opponents/bosses/actions/Boss3_JumpAttack.h"
#include "opponents/bosses/actions/Boss5_RollAttack.h"
#include "opponents/bosses/actions/Boss7_RollAttack.h"
#include "opponents/bosses/actions/Boss_FollowPlayer.h"
#include "opponents/bosses/actions/Boss_Gore.h"
#include "opponents/bosses/actions/Boss_GoreReflection.h"
#include "opponents/bosses/actions/Boss_Jump.h"

namespace {

using engine::GameObject;

// Builds bosses straight from the registered content and reads their components and fields. The
// runtime is never stepped here, so these tests check how a boss is put together and not how its
// moves play out.
class BossMovesContentTest : public statetest::StateFixture {
protected:
    BossMovesContentTest() {
        // Registration starts from an empty table, so names left by another test cannot stand in
        // for content that is lacking.
        engine::Templates::Clear();
        content::RegisterBattleContent();
    }
    ~BossMovesContentTest() override { engine::Templates::Clear(); }

    // Each call builds a fresh object, so a test can inspect one boss without touching the
    // template or an earlier copy.
    static GameObject& Make(const std::string& name) { return engine::Instantiate(engine::Templates::Get(name)); }
    engine::Runtime rt;
};

template <typename T>
bool Has(const GameObject& o) {
    return o.GetComponent<T>() != nullptr;
}

// Rows name moves that must be present and, for some bosses, one that must not be. Boss1, Boss10
// and Boss12 must be without Boss11_AttackArea, and Boss2Small must lack the split that Boss2 has.
TEST_F(BossMovesContentTest, EachBossCarriesItsOwnMovesAndTheFirstTenthAndTwelfthNoLongerTheStandInSlam) {
    struct Case {
        const char* boss;
        // The component types are fixed at compile time, so each row brings its own predicate
        // instead of a list of names.
        std::function<bool(const GameObject&)> carries;
    };
    const std::vector<Case> cases = {
        {"Boss1", [](const GameObject& o) { return Has<Boss1_AttackArea>(o) && Has<Boss1_Kamikaze>(o) && !Has<Boss11_AttackArea>(o); }},
        {"Boss2", [](const GameObject& o) {
             return Has<Boss2_AttackArea>(o) && Has<Boss2_AttackStep2>(o) && Has<Boss2_CastSkillDuplicate>(o) && Has<Boss2_Spilit>(o);
         }},
        {"Boss2Small", [](const GameObject& o) { return Has<Boss2_AttackArea>(o) && Has<Boss2_AttackStep2>(o) && !Has<Boss2_Spilit>(o); }},
        {"Boss3", [](const GameObject& o) {
             return Has<Boss3_AttackArea>(o) && Has<Boss3_AttackCollision>(o) && Has<Boss3_CastSkillShoot>(o) && Has<Boss3_JumpAttack>(o) &&
                    Has<Boss3_CastSkillBooster>(o);
         }},
        {"Boss5", [](const GameObject& o) { return Has<Boss5_RollAttack>(o); }},
        {"Boss7", [](const GameObject& o) { return Has<Boss7_RollAttack>(o); }},
        {"Boss10", [](const GameObject& o) { return Has<Boss_Jump>(o) && Has<Boss_Gore>(o) && !Has<Boss11_AttackArea>(o); }},
        {"Boss11", [](const GameObject& o) { return Has<Boss11_JumpAttack>(o) && Has<Boss11_RollAttack>(o); }},
        {"Boss12", [](const GameObject& o) { return Has<Boss_GoreReflection>(o) && Has<Boss_FollowPlayer>(o) && !Has<Boss11_AttackArea>(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        // A row yields a single yes or no, so the trace tells which boss failed but not which
        // component.
        EXPECT_TRUE(c.carries(Make(c.boss)));
    }
}

TEST_F(BossMovesContentTest, NoBossSplitsTwiceOrIsPulledBackFromItsJump) {
    // The small form is added by hand because the loop only produces Boss1 to Boss12.
    std::vector<std::string> names = {"Boss2Small"};
    for (int n = 1; n <= 12; ++n) names.push_back("Boss" + std::to_string(n));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Comparing the two flags for inequality works as an exclusive or: a boss with both
        // endings fails, and so does a boss with neither.
        GameObject& boss = Make(name);
        // Splitting and falling with drops each end the form; both would bring two successors.
        EXPECT_NE(Has<Boss2_Spilit>(boss), Has<Boss_Destroyed>(boss));
        // A boss kept on screen would be fetched back from where the shared jump parks it.
        EXPECT_FALSE(Has<Enemy_AroundScreen>(boss));
        // The form that follows a split must be one that falls with drops, otherwise the fight
        // would end without them. Bosses that do not split skip this check.
        if (auto* split = boss.GetComponent<Boss2_Spilit>()) EXPECT_TRUE(Has<Boss_Destroyed>(engine::Instantiate(split->enemySource)));
    }
}

TEST_F(BossMovesContentTest, EveryAnimationAMovePlaysIsInItsBossSkeletonAndEveryTemplateItTakesExists) {
    // Capturing starts before the first boss is built, so messages from building bosses and from
    // the templates they take are both kept.
    engine::LogCapture log;
    for (const char* name : {"Boss1", "Boss2", "Boss2Small", "Boss3", "Boss5", "Boss7", "Boss10", "Boss11", "Boss12"}) {
        SCOPED_TRACE(name);
        GameObject& boss = Make(name);
        // A name added to the list above needs a SkeletonAnimator in its hierarchy, since the
        // result is used directly.
        const engine::Skeleton& skeleton = boss.GetComponentInChildren<engine::SkeletonAnimator>()->skeleton();
        // Both lists are new for each boss, so an animation is looked up only in the skeleton of
        // the boss that plays it. They are filled first and checked together below.
        std::vector<std::string> played;
        std::vector<engine::TemplateRef> taken;
        // A boss may carry several moves of one of these shared types, so all are visited, and a
        // boss with none adds nothing.
        for (auto* leap : boss.GetComponents<BossLeapSlam>()) {
            played.push_back(leap->stateAttack);
            taken.insert(taken.end(), {leap->warningObject, leap->landBrokenSource});
        }
        for (auto* jump : boss.GetComponents<BossJumpArea>()) {
            played.insert(played.end(), {jump->stateUp, jump->stateDown});
            taken.insert(taken.end(), {jump->warningSource, jump->landBreakSource});
        }
        for (auto* roll : boss.GetComponents<BossRoll>()) played.insert(played.end(), {roll->stateUp, roll->stateRoll, roll->stateBack});
        // Moves found one at a time are skipped when absent. Whether a boss should carry them is
        // settled by the first test, not here.
        if (auto* k = boss.GetComponent<Boss1_Kamikaze>()) {
            played.insert(played.end(), {k->stateAttack, k->stateDown});
            taken.insert(taken.end(), {k->warningObject, k->landBrokenSource});
        }
        if (auto* split = boss.GetComponent<Boss2_Spilit>()) played.push_back(split->stateDie);
        if (auto* ice = boss.GetComponent<Boss2_AttackStep2>()) taken.push_back(ice->iceBarrier);
        if (auto* jump = boss.GetComponent<Boss_Jump>()) taken.insert(taken.end(), {jump->hintSource, jump->smokeSource});
        if (auto* gore = boss.GetComponent<Boss_Gore>()) taken.push_back(gore->hintSource);
        // A lookup that finds nothing returns null, and the animation's name is printed with the
        // failure.
        for (const std::string& animation : played) EXPECT_NE(skeleton.FindAnimation(animation), nullptr) << animation;
        for (const engine::TemplateRef& t : taken) {
            // An empty reference ends the whole test here, before it could reach Instantiate.
            ASSERT_TRUE(t);
            // Building the template goes further than finding it: a part it lacks can then show up
            // in the log.
            engine::Instantiate(t);
        }
    }
    for (const engine::LogRecord& r : log.records()) {
        // Warnings count as failures too, not only errors. The log spans all nine bosses and the
        // traces are gone by now, so the message text is the only clue to its source.
        if (r.level >= engine::LogLevel::Warning) ADD_FAILURE() << r.text;
    }
}

}  // namespace
