/*
 * Scales an enemy's health at the start of each life and then fills current health to the new
 * maximum. The factors multiply the maxHp left by the base set-up, so the base call has to come
 * first. Wave, stage, level and rank are read from shared state at that moment, and later changes
 * don't touch an enemy already in play.
 */
#include "battle/enemy/Enemy_Data.h"

#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/state/GameSetup.h"
#include "online/arena/ArenaSetup.h"

float Enemy_Data::DifficultyFactor(GameLevel level) {
    switch (level) {
        case GameLevel::normal:
            return 1.0f;
        case GameLevel::hard:
            return 1.2f;
        case GameLevel::veryhard:
            return 1.5f;
    }
    return 1.0f;
}

// Stages below 6 give 0.6, stages 6 and 7 give 1.1, and later ones grow by 0.1 each: stage 8 gives
// 1.3, stage 10 gives 1.5.
float Enemy_Data::StageFactor(int stage) {
    if (stage < 6) return 0.6f;
    if (stage <= 7) return 1.1f;
    return 1.2f + 0.1f * static_cast<float>(stage - 7);
}

// The rank is added, not multiplied: rank 2 at wave 3 gives 0.4 * 2 + 2 = 2.8.
float Enemy_Data::ArenaCaculate(int wave) {
    return 0.4f * static_cast<float>(wave - 1) + static_cast<float>(ArenaSetup::rankCurrent);
}

void Enemy_Data::OnObjectInited() {
    Base_Data::OnObjectInited();
    const int wave = GamePlay_SpawnEnemies::Wave();
    switch (GameSetup::gameMode) {
        case GameMode::normal:
            maxHp *= DifficultyFactor(GameSetup::gameLevel);
            maxHp *= StageFactor(GameSetup::stageSelected);
            // Wave 1 gives 0.7, wave 2 gives 1.9 and wave 3 gives 3.1.
            maxHp *= 0.7f + 1.2f * static_cast<float>(wave - 1);
            break;
        case GameMode::arena:
            maxHp *= ArenaCaculate(wave);
            break;
        default:
            // Returns before the refill, so health stays as the base set-up left it.
            return;
    }
    SetHpCurrent(maxHp);
}
