// A stage whose boss waves bring the leaping, jumping, rolling and splitting bosses, played headless
// by the automatic player: it ends in victory with nothing logged as an error, their moves are
// used on the way, and one seed plays the same run twice.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/autoplay/AutoPlayer.h"
#include "content/GameContent.h"
#include "core/support/GameRegistry.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "core/state/EncodingData.h"
#include "core/state/GameSetup.h"
#include "core/state/SavePrefs.h"
#include "core/tables/GameSettings.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/heroes/HeroData.h"
#include "core/tables/spawns/DataSpawnEnemies.h"
#include "core/time/TimeGame.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/FindObjects.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StateHash.h"
#include "opponents/bosses/Boss_Controller.h"
#include "platform/prefs/Preferences.h"

namespace {

class BossStagePlay : public ::testing::Test {
protected:
    BossStagePlay() : prefs(platform::Preferences::InMemory()) {
        SavePrefs::SetStore(prefs.get());
        engine::Log::ForgetOnceKeys();
        EncodingData::SetApplicationId("org.example.touchgame");
        EventDispatcher::Clear();
        content::RegisterGameContent();
        statetest::UseGameRegistry();
        language::LanguageManager::Reload();
        GameSettings fast;
        fast.fastSpawnBoss = true;
        engine::Resources::Add("GameSettings", fast);
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
        GameSetup::gameMode = GameMode::normal;
        GameSetup::heroTry = HeroID::none;
        TimeGame::ResetFactors();
        // The test record: four waves, each closed by one of the bosses under test. The second
        // boss comes first, as its clone copies the stage's first boss.
        record = ResourcesData::GetDataSpawnEnemies(1);
        if (record) {
            saved = *record;
            record->sourcesWaves = std::vector<EnemySpawnGroup>(4, saved.sourcesWaves.front());
            record->bosses = {NamedTemplate("Boss2"), NamedTemplate("Boss1"), NamedTemplate("Boss3"), NamedTemplate("Boss11")};
        }
        // Tough enough to outlast the slams, weak enough that the bosses get to use their moves.
        if (HeroDatabase* table = ResourcesData::GetHeroDatabase(GameSetup::heroSelected()); table && table->data) {
            hero = table->data.get();
            heroBefore = *hero;
            hero->damage *= 3.0f;
            hero->maxHp *= 1000.0f;
        }
    }
    ~BossStagePlay() override {
        runtime.reset();
        if (record) *record = saved;
        if (hero) *hero = heroBefore;
        engine::Resources::Add("GameSettings", GameSettings{});
        TimeGame::ResetFactors();
        EventDispatcher::Clear();
        SavePrefs::SetStore(nullptr);
    }

    // A fresh runtime from the same stored state, clock factors and listeners as the first run.
    engine::Runtime& Start(uint64_t seed) {
        runtime.reset();
        prefs = platform::Preferences::InMemory();
        SavePrefs::SetStore(prefs.get());
        TimeGame::ResetFactors();
        EventDispatcher::Clear();
        GameSetup::stageSelected = 1;
        runtime = std::make_unique<engine::Runtime>(
            engine::RuntimeDef{.headless = true, .seed = seed, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        runtime->input().AddSource(std::make_unique<AutoPlayer>());
        runtime->LoadSceneNow("GamePlay");
        return *runtime;
    }

    std::unique_ptr<platform::Preferences> prefs;
    std::unique_ptr<engine::Runtime> runtime;
    DataSpawnEnemies* record = nullptr;
    DataSpawnEnemies saved;
    HeroData* hero = nullptr;
    HeroData heroBefore;
};

TEST_F(BossStagePlay, TheLeapingBossesArePlayedThroughWithoutAnErrorAndOneSeedPlaysOneRun) {
    ASSERT_NE(record, nullptr);
    ASSERT_NE(hero, nullptr);
    engine::LogCapture log;
    Start(21);
    std::set<std::string> moves;
    AutoPlayer::StageReport report;
    int frames = 0;
    runtime->StepUntil(
        [&] {
            ++frames;
            for (Boss_Controller* boss : engine::FindObjectsOfType<Boss_Controller>()) {
                if (engine::Component* move = boss->actionCurrent.Get()) moves.insert(typeid(*move).name());
            }
            return AutoPlayer::Track(report);
        },
        60 * 60 * 8);
    const uint64_t hash = engine::StateHash::OfWorld();
    EXPECT_EQ(report.outcome, "victory");
    for (const engine::LogRecord& r : log.records()) {
        if (r.level == engine::LogLevel::Error) ADD_FAILURE() << r.text;
    }
    // Each boss used at least one of its leaps, jumps or rolls.
    const std::vector<std::vector<const char*>> own = {{"Boss2_AttackArea", "Boss2_AttackStep2"},
                                                       {"Boss1_Kamikaze", "Boss1_AttackArea"},
                                                       {"Boss3_AttackArea", "Boss3_AttackCollision", "Boss3_CastSkillShoot", "Boss3_JumpAttack"},
                                                       {"Boss11_JumpAttack", "Boss11_RollAttack"}};
    for (const auto& kinds : own) {
        bool seen = false;
        for (const std::string& name : moves) {
            for (const char* kind : kinds) seen = seen || name.find(kind) != std::string::npos;
        }
        EXPECT_TRUE(seen) << kinds.front();
    }

    // The same seed plays the same stage: the same end on the same frame, in the same state.
    AutoPlayer::StageReport again;
    int framesAgain = 0;
    Start(21);
    runtime->StepUntil(
        [&] {
            ++framesAgain;
            return AutoPlayer::Track(again);
        },
        frames + 1);
    EXPECT_EQ(framesAgain, frames);
    EXPECT_EQ(again.outcome, report.outcome);
    EXPECT_EQ(again.kills, report.kills);
    EXPECT_EQ(again.level, report.level);
    EXPECT_EQ(again.gold, report.gold);
    EXPECT_EQ(engine::StateHash::OfWorld(), hash);
}

}  // namespace
