/*
 * Checks how a boss is set up, picks its moves, takes damage and dies. Boss() builds one with
 * logging moves in place of real ones, so the order of choices can be read from a string;
 * DyingBoss() builds one with drops instead of moves, and Kill() times its way out. Both activate
 * the object first and call InitObject() after, which starts a life; doing the two again on the
 * same object starts the next. The log is shared by the bosses of a test, so one that is no longer
 * wanted must be deactivated before another is watched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/damage/Base_Shield.h"
#include "battle/damage/Damager.h"
#include "battle/damage/ObjectInit.h"
#include "core/state/GameSetup.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "menu/quests/QuestValue.h"
#include "opponents/bosses/Boss_Controller.h"
#include "opponents/bosses/Boss_Data.h"
#include "opponents/bosses/Boss_Destroyed.h"
#include "opponents/bosses/Boss_Spawner.h"
#include "opponents/bosses/Boss_TakeDamage.h"
#include "opponents/support/BossFixture.h"

using namespace engine;

namespace {

// Records when it was chosen; it may refuse to run.
class Move : public Behaviour, public IBossAction {
public:
    std::string* log = nullptr;
    char name = '?';
    bool can = true;
    // Action() returns this as the seconds until the next choice: with 1.0 and an entrance delay
    // of 2 s, six seconds give choices at 2, 3, 4, 5 and 6, hence five letters.
    float wait = 1.0f;
    bool CanAction() override { return can; }
    float Action() override {
        if (log) *log += name;
        return wait;
    }
};

class BossCoreTest : public bosstest::BossFixture {
protected:
    // A boss with the given moves, set up once.
    GameObject& Boss(int moves, float healthy = 1000) {
        // Created inactive so that the moves and the other components are in place before the
        // controller wakes.
        GameObject& boss = GameObject::Create("Boss", {.active = false});
        boss.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        boss.AddComponent<CircleCollider2D>({.radius = 1.0f});
        boss.AddComponent<Boss_Data>().healthy = healthy;
        boss.AddComponent<Base_Shield>();
        boss.AddComponent<Boss_TakeDamage>();
        boss.AddComponent<ObjectInit>();
        for (int i = 0; i < moves; ++i) {
            Move& m = boss.AddComponent<Move>();
            m.log = &log;
            // Moves are named A, B and so on in the order they are added. GetComponents<Move>()
            // keeps that order, so index 0 is A.
            m.name = static_cast<char>('A' + i);
        }
        boss.AddComponent<Boss_Controller>();
        boss.SetActive(true);
        boss.GetComponent<ObjectInit>()->InitObject();
        return boss;
    }
    std::string log;
};

TEST_F(BossCoreTest, TheBossIsNoTargetForItsDelayThenNeverRepeatsAMoveWhileAnotherIsFree) {
    GameObject& boss = Boss(2);
    auto& controller = *boss.GetComponent<Boss_Controller>();
    rt.StepUntil([&] { return controller.IsVisible(); }, 1000);
    EXPECT_NEAR(Now(), 2.0f, 0.02f);
    // The first move is chosen by the very step in which the boss becomes visible, not one pace
    // later.
    EXPECT_EQ(log.size(), 1u);
    rt.Step(60 * 8);
    ASSERT_GE(log.size(), 8u);
    for (std::size_t i = 1; i < log.size(); ++i) EXPECT_NE(log[i], log[i - 1]) << log;

    // A refusing move leaves the other to repeat; none at all leaves the boss idle.
    boss.GetComponents<Move>()[0]->can = false;
    log.clear();
    rt.Step(60 * 4);
    // A string of the same length matches an empty log too, so it is the size check after it that
    // proves B kept running.
    EXPECT_EQ(log, std::string(log.size(), 'B'));
    EXPECT_GE(log.size(), 3u);
    boss.GetComponents<Move>()[1]->can = false;
    log.clear();
    rt.Step(60 * 4);
    EXPECT_EQ(log, "");
}

TEST_F(BossCoreTest, ASingleMoveRepeatsAndANewLifeRemembersTheLastMove) {
    GameObject& one = Boss(1);
    rt.Step(60 * 6);
    EXPECT_EQ(log, "AAAAA");

    // Left active, the first boss would go on adding its own A to the shared log and be mistaken
    // for the second.
    one.SetActive(false);
    log.clear();
    GameObject& two = Boss(2);
    rt.StepUntil([&] { return !log.empty(); }, 1000);
    const char first = log[0];
    // Off and on again with a fresh InitObject() is a new life of the same object. With just A and
    // B to pick from, a controller that remembers the last move has to take the other one.
    two.SetActive(false);
    two.SetActive(true);
    log.clear();
    two.GetComponent<ObjectInit>()->InitObject();
    rt.StepUntil([&] { return !log.empty(); }, 1000);
    EXPECT_NE(log[0], first);
}

TEST_F(BossCoreTest, HealthIsTheEnemyRuleTimesTheWave) {
    // These are static and would otherwise keep whatever an earlier test gave them.
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelected = 1;
    for (auto [wave, hp] : {std::pair{1, 420.0f}, {3, 5580.0f}}) {
        // The wave has to be set before Boss(), whose InitObject() works out the health. Wave 3
        // gives 5580 and not 3 x 420 = 1260, so the wave is more than a plain factor on a fixed
        // health.
        spawner->wave = wave;
        GameObject& boss = Boss(0);
        EXPECT_NEAR(boss.GetComponent<Boss_Data>()->maxHp, hp, 0.05f);
        EXPECT_NEAR(boss.GetComponent<Boss_Data>()->hp, hp, 0.05f);
    }
}

TEST_F(BossCoreTest, HeroHitsAreRaisedOnACopyOfThePacket) {
    Upgrades({{GeneralUpgradeID::increaseDamageOnBoss, 50}});
    GameObject& boss = Boss(0);
    auto& data = *boss.GetComponent<Boss_Data>();
    const float full = data.hp;
    Damager hit{.damage = 100};
    // An upgrade of 50 makes 100 count as 150. Had the packet itself been raised, the second hit
    // would start from 150 and take 225.
    boss.GetComponent<Boss_TakeDamage>()->TakeDamage(&hit);
    EXPECT_FLOAT_EQ(data.hp, full - 150);
    // A shared packet must not grow with every tick of an area.
    EXPECT_FLOAT_EQ(hit.damage, 100);
    boss.GetComponent<Boss_TakeDamage>()->TakeDamage(&hit);
    EXPECT_FLOAT_EQ(data.hp, full - 300);
    // A null packet is ignored and costs no health.
    boss.GetComponent<Boss_TakeDamage>()->TakeDamage(nullptr);
    EXPECT_FLOAT_EQ(data.hp, full - 300);
}

class BossDeathTest : public BossCoreTest {
protected:
    BossDeathTest() {
        gift = CountedTemplate("Gift");
        giftLast = CountedTemplate("GiftLast");
        coin = CountedTemplate("Coin");
        equipment = CountedTemplate("Equipment");
        boom = CountedTemplate("Boom");
        Pools();
    }
    GameObject& DyingBoss(bool rejectGift = false) {
        GameObject& boss = GameObject::Create("Boss", {.active = false});
        boss.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        boss.AddComponent<CircleCollider2D>({.radius = 1.0f});
        boss.AddComponent<Boss_Data>().healthy = 100;
        boss.AddComponent<Boss_TakeDamage>();
        boss.AddComponent<ObjectInit>();
        boss.AddComponent<Boss_Controller>();
        // The gift is listed twice, so an ordinary death leaves two of them. For a last boss,
        // itemSourcesLast takes the place of that list.
        boss.AddComponent<Boss_Destroyed>({.explosiveSource = boom,
                                           .ancientCoinItemSource = coin,
                                           .equipmentItemSource = equipment,
                                           .itemSources = {gift, gift},
                                           .itemSourcesLast = {giftLast},
                                           .rejectGift = rejectGift});
        boss.SetActive(true);
        boss.GetComponent<ObjectInit>()->InitObject();
        return boss;
    }
    // From the lethal hit until the boss has left play.
    float Kill(GameObject& boss) {
        // One hit large enough to end the boss outright. The clock is read before it, so the
        // result spans the whole death sequence; a boss that stayed would return about 16.7 s, the
        // 1000-step cap.
        Damager hit{.damage = 1e6f};
        const float at = Now();
        boss.GetComponent<Boss_TakeDamage>()->TakeDamage(&hit);
        rt.StepUntil([&] { return !boss.activeSelf(); }, 1000);
        return Now() - at;
    }
    TemplateRef gift, giftLast, coin, equipment, boom;
};

TEST_F(BossDeathTest, TheBossLeavesAbout2Point5SecondsAfterTheLethalHitWithItsDrops) {
    // The counter is static and may already be above zero, so the check is on the difference.
    const int kills = QuestValue::countKillEnemies();
    GameObject& boss = DyingBoss();
    EXPECT_NEAR(Kill(boss), 2.5f, 0.1f);
    EXPECT_EQ(QuestValue::countKillEnemies(), kills + 1);
    EXPECT_EQ(Count("Gift"), 2);
    EXPECT_EQ(Count("GiftLast"), 0);
    EXPECT_EQ(Count("Boom"), 1);
    EXPECT_EQ(Count("Equipment"), 0);  // no upgrade, no chance
    // Hittable again for its next life.
    EXPECT_TRUE(boss.GetComponent<CircleCollider2D>()->enabled());
}

TEST_F(BossDeathTest, TheLastBossDropsItsOwnListAndTheCoinComesAboutThreeTimesInTen) {
    Upgrades({{GeneralUpgradeID::spawnEquipmentOnKillBoss, 100}});
    GameObject& boss = DyingBoss();
    constexpr int kLives = 40;
    for (int i = 0; i < kLives; ++i) {
        boss.SetActive(true);
        boss.GetComponent<ObjectInit>()->InitObject();
        // Set after InitObject() in each round, because the take-down that ended the round before
        // has cleared it.
        boss.GetComponent<Boss_Controller>()->isLast = true;
        Kill(boss);
        // The take-down clears it for the next life.
        EXPECT_FALSE(boss.GetComponent<Boss_Controller>()->isLast);
    }
    EXPECT_EQ(Count("Gift"), 0);
    EXPECT_EQ(Count("GiftLast"), kLives);
    EXPECT_EQ(Count("Equipment"), kLives);
    // Three in ten of 40 lives is 12 on average. Accepting 4 to 24 leaves room for chance and
    // still rules out a coin that never drops or drops every time.
    EXPECT_GT(Count("Coin"), 3);
    EXPECT_LT(Count("Coin"), 25);
}

TEST_F(BossDeathTest, ABossThatRejectsGiftsDropsNothingButStillExplodesAndFades) {
    GameObject& boss = DyingBoss(true);
    // Knocked down inside its entrance delay: the whole sequence still runs.
    EXPECT_NEAR(Kill(boss), 2.5f, 0.1f);
    EXPECT_EQ(Count("Gift") + Count("Coin") + Count("Equipment"), 0);
    EXPECT_EQ(Count("Boom"), 1);
}

TEST_F(BossDeathTest, MinionsLeaveWithTheBossEvenFromTheLastBatch) {
    Templates::Register("Minion", []() -> GameObject& {
        auto& o = GameObject::Create("Minion");
        o.AddComponent<ObjectInit>();
        return o;
    });
    GameObject& boss = DyingBoss(true);
    boss.AddComponent<Boss_Spawner>({.source = Templates::Get("Minion"), .countSpawn = 2, .timeSpawn = 1});
    // DyingBoss() has already run InitObject() by the time the spawner is added, so the spawner's
    // own start is called by hand.
    boss.GetComponent<Boss_Spawner>()->OnObjectInited();
    // 125 steps are just over 2 s: two batches of 2, one a second, make 4 minions.
    rt.Step(60 * 2 + 5);
    auto& childs = *boss.GetComponent<Boss_Spawner>()->childs;
    ASSERT_EQ(childs.size(), 4u);
    // A copy, because the boss's own list loses a minion when it falls and is empty once the boss
    // has gone. The copy keeps all four within reach for the last check.
    std::vector<Ref<GameObject>> minions(childs.begin(), childs.end());
    // One minion falls on its own first.
    minions[0]->GetComponent<ObjectInit>()->DestroyObject();
    EXPECT_EQ(childs.size(), 3u);
    Kill(boss);
    EXPECT_TRUE(childs.empty());
    for (auto& m : minions) EXPECT_FALSE(m->activeSelf());
}

}  // namespace
