#pragma once
// The stored activity counters that quests measure. Plain stored numbers: whoever raises one
// reads it and stores the sum; a quest's daily reset sets it back. Nothing is cached, and a set
// posts nothing.
class QuestValue {
public:
    static int countKillEnemies();
    static void SetCountKillEnemies(int value);
    static int countStageWin();
    static void SetCountStageWin(int value);
    static int countWinContinuousStage();
    static void SetCountWinContinuousStage(int value);
    static int countEarnNewStar();
    static void SetCountEarnNewStar(int value);
    static int countEarnCrystalQuest();
    static void SetCountEarnCrystalQuest(int value);
    static int countUseCrystal();
    static void SetCountUseCrystal(int value);
    static int countCompleteAll();
    static void SetCountCompleteAll(int value);
    // Starts at 1 and nothing raises it, so a login quest of target 1 can be claimed every day.
    static int countLogin();
    static void SetCountLogin(int value);
    static int countUseItem();
    static void SetCountUseItem(int value);
};
