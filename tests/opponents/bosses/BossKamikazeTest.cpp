/*
 * Checks a jump that marks a spot, winds up and crashes down on it, hurting a hero that it bumps
 * into. The warning object lives from the start of the wind-up until the landing, so the tests
 * wait for it to vanish to find the moment of impact. The first test clears the list of hits
 * between phases, so that a check counts its own phase alone. The second also plays animations
 * without the jump, to see how their events are handled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/FindObjects.h"
#include "opponents/bosses/actions/Boss1_Kamikaze.h"
#include "opponents/support/BossMoveFixture.h"

using namespace engine;

namespace {

class BossKamikazeTest : public bosstest::BossMoveFixture {
protected:
    BossKamikazeTest() {
        Upgrades({{GeneralUpgradeID::decreaseDamageBoss, 20}});
        GameObject& boss = BossBody({8, 0, 0});
        // Hung under Body, so the centre of the attack follows the body when it turns.
        auto& centre = GameObject::Create("Centre", {.parent = Part(boss, "Body")});
        centre.transform().SetLocalPosition({1.5f, 0, 0});
        jump = &boss.AddComponent<Boss1_Kamikaze>();
        jump->posCenterArea = &centre.transform();
        jump->body = Part(boss, "Body");
        jump->layerTarget = LayerMask::GetMask("Hero");
        jump->stateAttack = "single";
        jump->stateDown = "kamikaze";
        jump->warningObject = CountedTemplate("Mark");
        jump->landBrokenSource = CountedTemplate("Land");
        boss.SetActive(true);
    }
    // Keeps the last match in search order and returns null when there is none, so the result has
    // to be checked before use.
    GameObject* LastLand() {
        GameObject* last = nullptr;
        for (auto* c : engine::FindObjectsOfType<bosstest::Counted>()) {
            if (c->gameObject().name == "Land") last = &c->gameObject();
        }
        return last;
    }
    Boss1_Kamikaze* jump = nullptr;
};

TEST_F(BossKamikazeTest, ABumpDuringTheWindUpHurtsAndCracksTheMarkedSpotAndTheJumpLandsThere) {
    hero->transform().SetPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(jump->Action(), 5.0f);
    rt.Step(1);
    ASSERT_TRUE(jump->warning);
    EXPECT_EQ(jump->warning->transform().localScale(), Vector3(3.5f, 3.5f, 3.5f));
    EXPECT_TRUE(jump->isCastSkill);
    // The hero runs into the boss while it turns.
    hero->transform().SetPosition({7, 0, 0});
    // The velocity is given again before each step, so that contact cannot slow the hero down. The
    // loop ends with the first hit, or after 20 steps: a third of a second and about 1.3 units of
    // running.
    for (int i = 0; i < 20 && hurt->hits.empty(); ++i) {
        heroBody->SetVelocity({4, 0});
        rt.Step(1);
    }
    EXPECT_EQ(hurt->hits, std::vector<float>{800.0f});
    ASSERT_NE(LastLand(), nullptr);
    EXPECT_EQ(At(*LastLand()), Vector3::zero) << "on the mark, not at the boss";
    EXPECT_EQ(LastLand()->transform().localScale(), Vector3(3.5f, 3.5f, 3.5f));

    // The hero goes back to the mark and is crashed into on landing.
    heroBody->SetVelocity({0, 0});
    hero->transform().SetPosition({0, 0, 0});
    // With the 800 of the bump cleared, the single entry expected below is the landing's own.
    hurt->hits.clear();
    rt.StepUntil([&] { return !jump->warning; }, 120);
    EXPECT_NEAR(Now(), 2.0f, 0.05f);
    // On the mark, give or take the shove of the crash.
    EXPECT_LT(At(jump->gameObject()).magnitude(), 0.5f);
    rt.Step(2);
    EXPECT_EQ(hurt->hits.size(), 1u);
    EXPECT_FALSE(jump->isCastSkill);

    // Disarmed: a later bump does nothing.
    hurt->hits.clear();
    hero->transform().SetPosition({-3, 0, 0});
    rt.Step(3);
    for (int i = 0; i < 30; ++i) {
        heroBody->SetVelocity({4, 0});
        rt.Step(1);
    }
    EXPECT_TRUE(hurt->hits.empty());
}

TEST_F(BossKamikazeTest, AHeroOffThePathIsMissedAndEveryEventOfTheBossRaisesALandingEffect) {
    hero->transform().SetPosition({0, 6, 0});
    jump->Action();
    rt.Step(5);
    hero->transform().SetPosition({-10, -10, 0});
    rt.StepUntil([&] { return !jump->warning; }, 120);
    rt.Step(2);
    EXPECT_TRUE(hurt->hits.empty());
    EXPECT_EQ(Count("Land"), 0);

    // Another move's animation: one landing effect per event and no hit; its own attack
    // animation hits around the centre too.
    auto& state = jump->skeletonAnimation->state();
    // Played straight on the animation state, without Action(): the event handler listens outside
    // the jump as well and tells the boss's own attack from other moves. Land goes to 1 for the
    // other animation and to 2 for "single", and just the second one hurts.
    state.SetAnimation(1, "other", false);
    rt.Step(40);
    EXPECT_EQ(Count("Land"), 1);
    EXPECT_TRUE(hurt->hits.empty());
    hero->transform().SetPosition(jump->posCenterArea->position());
    state.SetAnimation(1, "single", false);
    rt.Step(40);
    EXPECT_EQ(Count("Land"), 2);
    EXPECT_EQ(hurt->hits, std::vector<float>{800.0f});
}

}  // namespace
