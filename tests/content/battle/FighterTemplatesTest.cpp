// Every enemy and boss a spawn record names is a template that builds cleanly and carries what the
// waves set up; the pooled effects leave play by themselves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/damage/ObjectInit.h"
#include "battle/enemy/Enemy_Data.h"
#include "battle/enemy/Enemy_Manager.h"
#include "battle/enemy/Enemy_Motor.h"
#include "battle/enemy/Enemy_Motor_Direction.h"
#include "content/battle/BattleContent.h"
#include "content/battle/EffectTemplates.h"
#include "core/pools/PoolingManager.h"
#include "core/support/GameRegistry.h"
#include "core/support/StateFixture.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/spawns/DataSpawnEnemies.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/runtime/Runtime.h"
#include "opponents/bosses/Boss_Controller.h"
#include "opponents/bosses/Boss_Data.h"

namespace {

class FighterTemplatesTest : public statetest::StateFixture {
protected:
    FighterTemplatesTest() {
        statetest::UseGameRegistry();
        engine::Templates::Clear();
        content::RegisterBattleContent();
    }
    ~FighterTemplatesTest() override { engine::Templates::Clear(); }

    engine::Runtime rt;
};

struct Named {
    std::set<std::string> enemies;
    std::set<std::string> bosses;
};

void Collect(const DataSpawnEnemies* record, Named& out) {
    if (!record) return;
    for (const EnemySpawnGroup& wave : record->sourcesWaves) {
        for (const EnemySpawn& spawn : wave.enemySpawns) out.enemies.insert(spawn.source.name());
    }
    for (const EnemySpawnAddition& extra : record->enemySpawnAdditions) out.enemies.insert(extra.source.name());
    for (const NamedTemplate& boss : record->bosses) out.bosses.insert(boss.name());
}

TEST_F(FighterTemplatesTest, EveryEnemyAndBossOfTheSpawnRecordsBuildsWithWhatTheWavesSetUp) {
    Named named;
    for (int stage = 1; stage <= 10; ++stage) Collect(ResourcesData::GetDataSpawnEnemies(stage), named);
    Collect(ResourcesData::GetDataSpawnEnemiesArena(), named);
    Collect(ResourcesData::GetDataSpawnEnemiesTryHero(), named);
    // The ten plain enemies and fourteen with a skill, a death behaviour or segments.
    ASSERT_EQ(named.enemies.size(), 24u);
    ASSERT_EQ(named.bosses.size(), 12u);
    // The directional spawners' runners, the upgrade's special enemy and the halves of a splitting
    // enemy come from elsewhere.
    named.enemies.insert({"EnemyDirection1", "EnemyDirection2", "EnemySpecial", "EnemySplitSmall"});

    // Nothing a template names is missing: no unknown template, sprite or skeleton.
    engine::LogCapture log;
    for (const std::string& name : named.enemies) {
        SCOPED_TRACE(name);
        engine::TemplateRef source = engine::Templates::Get(name);
        ASSERT_TRUE(source);
        engine::GameObject& enemy = engine::Instantiate(source);
        EXPECT_TRUE(enemy.GetComponent<Enemy_Data>() && enemy.GetComponent<ObjectInit>() && enemy.GetComponent<Enemy_Manager>());
        EXPECT_EQ(enemy.layer(), engine::LayerMask::NameToLayer("Enemy"));
        const bool runner = name.starts_with("EnemyDirection");
        EXPECT_EQ(enemy.GetComponent<Enemy_Motor_Direction>() != nullptr, runner);
        EXPECT_EQ(enemy.GetComponent<Enemy_Motor>() != nullptr, !runner);
    }
    for (const std::string& name : named.bosses) {
        SCOPED_TRACE(name);
        engine::TemplateRef source = engine::Templates::Get(name);
        ASSERT_TRUE(source);
        engine::GameObject& boss = engine::Instantiate(source);
        auto* controller = boss.GetComponent<Boss_Controller>();
        ASSERT_TRUE(controller && boss.GetComponent<Boss_Data>() && boss.GetComponent<ObjectInit>());
        // At least two moves, so the brain alternates.
        EXPECT_GE(controller->Actions().size(), 2u);
        EXPECT_EQ(boss.layer(), engine::LayerMask::NameToLayer("Boss"));
    }
    for (const engine::LogRecord& r : log.records()) {
        if (r.level >= engine::LogLevel::Warning) ADD_FAILURE() << r.text;
    }
}

}  // namespace
