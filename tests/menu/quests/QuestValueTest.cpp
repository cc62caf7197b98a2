/*
 * Checks the quest counters at two levels: each getter and setter pair against the preference that
 * stores it, and changes of the gem balance against the two counters that follow it. The first
 * test runs one table of cases; the second changes the balance through GameDatas and reads the
 * counters back.
 */
#include "menu/quests/QuestValue.h"

#include "core/support/StateFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using statetest::StateFixture;

class QuestValueTest : public StateFixture {};

// The cloud backup copies the counters by these keys, so they belong to the saved format.
TEST_F(QuestValueTest, EachCounterIsAScrambledIntUnderItsKeyWithItsDefault) {
    struct Case {
        const char* key;
        // What the getter gives before anything is stored: 1 for the login counter, 0 for the
        // others.
        int fresh;
        std::function<int()> get;
        std::function<void(int)> set;
    };
    const Case cases[] = {
        {"CountKillEnemiesQuest", 0, QuestValue::countKillEnemies, QuestValue::SetCountKillEnemies},
        {"CountStageWinQuest", 0, QuestValue::countStageWin, QuestValue::SetCountStageWin},
        {"CountWinContinuousStageQuest", 0, QuestValue::countWinContinuousStage, QuestValue::SetCountWinContinuousStage},
        {"CountEarnNewStarQuest", 0, QuestValue::countEarnNewStar, QuestValue::SetCountEarnNewStar},
        {"CountEarnCrystalQuest", 0, QuestValue::countEarnCrystalQuest, QuestValue::SetCountEarnCrystalQuest},
        {"CountUseCrystalQuest", 0, QuestValue::countUseCrystal, QuestValue::SetCountUseCrystal},
        {"CountCompleteAllQuest", 0, QuestValue::countCompleteAll, QuestValue::SetCountCompleteAll},
        {"CountLoginQuest", 1, QuestValue::countLogin, QuestValue::SetCountLogin},
        {"CountUseItemQuest", 0, QuestValue::countUseItem, QuestValue::SetCountUseItem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.fresh);
        // Moves the value off its default, so a getter that ignored the store would fail below:
        // login goes from 1 to 8, the others from 0 to 7.
        c.set(c.fresh + 7);
        EXPECT_TRUE(HoldsNumber(c.key));
        // The fallback of -100 is no value this test stores, so a missing key cannot pass for a
        // saved one.
        EXPECT_EQ(SavePrefs::GetInt(c.key, -100), c.fresh + 7);
        EXPECT_EQ(c.get(), c.fresh + 7);
    }
}

TEST_F(QuestValueTest, GemBalanceChangesRaiseTheGemCounters) {
    GameDatas::SetGem(200);
    // The rise to 200 counts as earned too, so the counter is cleared before the measured changes:
    // 200 to 170 is 30 used, 170 to 220 is 50 earned.
    QuestValue::SetCountEarnCrystalQuest(0);
    GameDatas::SetGem(170);
    GameDatas::SetGem(220);
    EXPECT_EQ(QuestValue::countUseCrystal(), 30);
    EXPECT_EQ(QuestValue::countEarnCrystalQuest(), 50);
}

}  // namespace
