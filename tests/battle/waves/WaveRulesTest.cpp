/*
 * Checks the rules that steer waves and boss fights by calling them with plain numbers and
 * comparing the results. The spawn wait, the weighted pick, the boss count, the poison switch and
 * the boss position are static functions that need no scene. The boss barrier alone is built from
 * objects, and it needs a runtime step to take its size from the settings before it can clamp.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/waves/BarrierSettings.h"
#include "battle/waves/BossBarrier.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "battle/waves/PoisonSpawner.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace {

using W = GamePlay_SpawnEnemies;

// With t as the seconds since the wave began, the waits are 1 / (t / 30 + 1), then 1 / (t / 10 +
// 1), then 1 / (2t + 1). Wave 1 changes formula at t = 100 and 200, wave 2 at 50 and 100. The rows
// sit on both sides of a change because the wait jumps there: at 100 s it falls from about 0.23 to
// 1 / 11.
TEST(WaveSpawnWait, ShrinksThroughTheWave) {
    struct Case {
        float clock;
        int wave;
        float wait;
    };
    const Case cases[] = {
        {0.0f, 1, 1.0f},                     // the wave opens one a second
        {99.9f, 1, 1.0f / (99.9f / 30 + 1)},  // about 0.23 s just before the first third
        {100.0f, 1, 1.0f / 11},              // eleven a second from 100 s
        {199.9f, 1, 1.0f / (19.99f + 1)},
        {200.0f, 1, 1.0f / 401},             // shorter than a frame
        {300.0f, 2, 1.0f},                   // wave 2 starts over
        {349.9f, 2, 1.0f / (49.9f / 30 + 1)},
        {350.0f, 2, 1.0f / 6},               // its thirds are 50 s and 100 s
        {400.0f, 2, 1.0f / 201},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(W::SpawnWait(c.clock, 300.0f, c.wave), c.wait, 1e-4f) << c.clock << " wave " << c.wave;
    }
    EXPECT_NEAR(W::SpawnWait(99.9f, 300.0f, 1), 0.23f, 0.005f);
    // About six waits of 1 / 401 s fit into one frame of 1 / 60 s.
    EXPECT_LT(W::SpawnWait(200.0f, 300.0f, 1), 1.0f / 60);
}

// The running sums are 50, 50 and 80, and the comparison is strict: a roll of 50 passes over the
// first two and stops at 80. The weights need not add up to 100, so a roll at or above their sum
// finds nothing and the result is null.
TEST(WaveSpawnPick, RunningSumFirstExceedsTheRoll) {
    std::vector<EnemySpawn> spawns(3);
    spawns[0].percentage = 50;
    spawns[1].percentage = 0;
    spawns[2].percentage = 30;
    EXPECT_EQ(W::PickWeighted(spawns, 0), &spawns[0]);
    EXPECT_EQ(W::PickWeighted(spawns, 49), &spawns[0]);
    EXPECT_EQ(W::PickWeighted(spawns, 50), &spawns[2]);  // a zero weight is never picked
    EXPECT_EQ(W::PickWeighted(spawns, 79), &spawns[2]);
    EXPECT_EQ(W::PickWeighted(spawns, 80), nullptr);
}

// The last two rows keep the level at veryhard, so the mode alone brings the count back to one.
TEST(WaveBossRules, TwoBossesOnlyInVeryHardNormalPlay) {
    EXPECT_EQ(W::BossCount(GameMode::normal, GameLevel::normal), 1);
    EXPECT_EQ(W::BossCount(GameMode::normal, GameLevel::hard), 1);
    EXPECT_EQ(W::BossCount(GameMode::normal, GameLevel::veryhard), 2);
    EXPECT_EQ(W::BossCount(GameMode::arena, GameLevel::veryhard), 1);
    EXPECT_EQ(W::BossCount(GameMode::tryHero, GameLevel::veryhard), 1);
}

// Hard is already enough here, one level earlier than for the second boss.
TEST(WaveBossRules, PoisonOnlyAboveNormalInNormalPlay) {
    EXPECT_FALSE(PoisonSpawner::Enabled(GameMode::normal, GameLevel::normal));
    EXPECT_TRUE(PoisonSpawner::Enabled(GameMode::normal, GameLevel::hard));
    EXPECT_TRUE(PoisonSpawner::Enabled(GameMode::normal, GameLevel::veryhard));
    EXPECT_FALSE(PoisonSpawner::Enabled(GameMode::arena, GameLevel::veryhard));
    EXPECT_FALSE(PoisonSpawner::Enabled(GameMode::tryHero, GameLevel::hard));
}

// The angle is in degrees, counted from the positive x axis. The hero stands off the origin so
// that an offset not added to its position would show.
TEST(WaveBossRules, BossPointLiesThreeUnitsFromTheHero) {
    for (int degrees : {0, 90, 137, 359}) {
        const engine::Vector3 p = W::BossPoint({2.0f, -1.0f, 0.0f}, degrees);
        EXPECT_NEAR(std::hypot(p.x - 2.0f, p.y + 1.0f), 3.0f, 1e-5f) << degrees;
    }
    const engine::Vector3 east = W::BossPoint({0, 0, 0}, 0);
    EXPECT_NEAR(east.x, 3.0f, 1e-6f);
    EXPECT_NEAR(east.y, 0.0f, 1e-6f);
}

TEST(WaveBossBarrier, ClampsTheFenceInsideTheMap) {
    engine::Runtime rt;
    // Starts inactive, so being active later is not just its initial state.
    auto& fence = engine::GameObject::Create("Fence", {.active = false});
    auto& root = engine::GameObject::Create("BossBarrier");
    engine::GameObject::Create("Settings", {.parent = &root.transform()}).AddComponent<BarrierSettings>({.size = {10.0f, 6.0f}});
    auto& barrier = root.AddComponent<BossBarrier>({.barrier = &fence});
    barrier.bounds = engine::Bounds({0, 0, 0}, {40.0f, 20.0f, 0});
    // The extents are half the settings' size, 10 by 6 giving 5 by 3, and are checked after this
    // step because the clamp depends on them.
    rt.Step();
    ASSERT_NEAR(barrier.extents.x, 5.0f, 1e-6f);

    engine::Vector3 pos{19.0f, -9.0f, 0.5f};
    // The position is passed by reference and comes back clamped. On y the map's half height 10
    // less the fence's 3 leaves 7, so -9 becomes -7, while z is left alone.
    barrier.ActiveBarrier(true, pos);
    EXPECT_FLOAT_EQ(pos.x, 15.0f);  // map half 20 - fence half 5
    EXPECT_FLOAT_EQ(pos.y, -7.0f);
    EXPECT_FLOAT_EQ(pos.z, 0.5f);
    EXPECT_TRUE(fence.activeSelf());
    EXPECT_FLOAT_EQ(fence.transform().position().x, 15.0f);
    // The last two components carry the fence's full size, not its half extents.
    const engine::Vector4 d = barrier.data();
    EXPECT_FLOAT_EQ(d.z, 10.0f);
    EXPECT_FLOAT_EQ(d.w, 6.0f);

    engine::Vector3 inside{1.0f, 2.0f, 0.0f};
    barrier.ActiveBarrier(false, inside);
    EXPECT_FLOAT_EQ(inside.x, 1.0f);
    EXPECT_FALSE(fence.activeSelf());
}

}  // namespace
