/*
 * Checks the health an enemy gets at the start of a life by changing the global mode, level, stage
 * and arena rank and the spawner's wave, then initialising the same enemy again.
 */
#include <gtest/gtest.h>

#include "battle/enemy/Enemy_Data.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/state/GameSetup.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "online/arena/ArenaSetup.h"

namespace {

TEST(EnemyHealthTest, ANewLifeScalesTheDesignersHealthByMode) {
    engine::Runtime rt;
    auto& spawner = engine::GameObject::Create("Spawner").AddComponent<GamePlay_SpawnEnemies>();
    auto& enemy = engine::GameObject::Create("Enemy").AddComponent<Enemy_Data>({.healthy = 100});
    struct Case {
        GameMode mode;
        GameLevel level;
        int stage;
        int wave;
        int rank;
        float hp;
    };
    // In normal mode the factors are level, stage and wave: 100 * 1.2 * 1.4 * 1.9 = 319.2. Arena
    // uses 0.8 plus the rank, giving 480, and tryHero keeps the plain 100.
    const Case cases[] = {
        {GameMode::normal, GameLevel::hard, 9, 2, 0, 100 * 1.2f * 1.4f * 1.9f},
        {GameMode::normal, GameLevel::normal, 5, 1, 0, 100 * 0.6f * 0.7f},
        {GameMode::normal, GameLevel::veryhard, 7, 1, 0, 100 * 1.5f * 1.1f * 0.7f},
        {GameMode::arena, GameLevel::normal, 1, 3, 4, 100 * (0.8f + 4)},
        {GameMode::tryHero, GameLevel::hard, 9, 5, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.stage);
        GameSetup::gameMode = c.mode;
        GameSetup::gameLevel = c.level;
        GameSetup::stageSelected = c.stage;
        spawner.wave = c.wave;
        ArenaSetup::rankCurrent = c.rank;
        // Left as after a death, so the refill to maxHp shows.
        enemy.hp = -5;
        enemy.OnObjectInited();
        EXPECT_NEAR(enemy.maxHp, c.hp, 1e-3f);
        EXPECT_FLOAT_EQ(enemy.hp, enemy.maxHp);
    }
    // These are static and would leak into later tests.
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelected = 1;
    ArenaSetup::rankCurrent = 1;
}

}  // namespace
