// Stages played from end to end, headless, by the automatic player, over the game's own content:
// the first stage won with the fast-boss switch and what the win stores, a hero that cannot
// survive and what the defeat stores, and a seeded run that repeats itself frame for frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/autoplay/BoardAnswers.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/movement/Joystick.h"
#include "battle/waves/Map.h"
#include "battle/stage/GamePlay_Controller.h"
#include "content/GameContent.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "core/state/EncodingData.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/state/SavePrefs.h"
#include "core/tables/GameSettings.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/heroes/HeroData.h"
#include "core/time/TimeGame.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StateHash.h"
#include "platform/prefs/Preferences.h"

namespace {

// Long enough for the two five-second waves, the boss sequences and the banners of stage 1.
constexpr int kStageFrames = 60 * 60 * 3;

class StagePlay : public ::testing::Test {
protected:
    StagePlay() : prefs(platform::Preferences::InMemory()) {
        SavePrefs::SetStore(prefs.get());
        engine::Log::ForgetOnceKeys();
        EncodingData::SetApplicationId("org.example.touchgame");
        EventDispatcher::Clear();
        content::RegisterGameContent();
        language::LanguageManager::Reload();
        GameSettings fast;
        fast.fastSpawnBoss = true;
        engine::Resources::Add("GameSettings", fast);
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
        GameSetup::gameMode = GameMode::normal;
        GameSetup::heroTry = HeroID::none;
        TimeGame::ResetFactors();
        if (HeroDatabase* table = Hero()) {
            damageBefore = table->data->damage;
            maxHpBefore = table->data->maxHp;
        }
    }

    // The table of the player's selected hero, which the tests may make stronger or weaker.
    static HeroDatabase* Hero() {
        HeroDatabase* table = ResourcesData::GetHeroDatabase(GameSetup::heroSelected());
        return table && table->data ? table : nullptr;
    }
    ~StagePlay() override {
        runtime.reset();
        if (HeroDatabase* table = Hero()) {
            table->data->damage = damageBefore;
            table->data->maxHp = maxHpBefore;
        }
        engine::Resources::Add("GameSettings", GameSettings{});
        TimeGame::ResetFactors();
        EventDispatcher::Clear();
        SavePrefs::SetStore(nullptr);
    }

    // A fresh runtime with the automatic player, the play scene loaded.
    engine::Runtime& Start(uint64_t seed) {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(
            engine::RuntimeDef{.headless = true, .seed = seed, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        runtime->input().AddSource(std::make_unique<AutoPlayer>());
        runtime->LoadSceneNow("GamePlay");
        return *runtime;
    }

    // Plays until the stage has ended; the last report read while the scene stood.
    AutoPlayer::StageReport PlayToTheEnd(int maxFrames = kStageFrames) {
        AutoPlayer::StageReport report;
        runtime->StepUntil([&report] { return AutoPlayer::Track(report); }, maxFrames);
        return report;
    }

    std::unique_ptr<platform::Preferences> prefs;
    std::unique_ptr<engine::Runtime> runtime;
    float damageBefore = 0.0f;
    float maxHpBefore = 0.0f;
};

TEST_F(StagePlay, TheFirstStageIsWonAndTheWinIsStored) {
    // Strong enough to clear the fast waves and their bosses before any level-up offer matters.
    ASSERT_NE(Hero(), nullptr);
    Hero()->data->damage = Hero()->data->damage * 1000.0f;
    Start(11);
    ASSERT_NE(GamePlay_LoadCharacter::Hero(), nullptr);
    // The boss fights happen inside the map's fence; without them a boss pushed off by a bump
    // may never be caught.
    if (!Map::Instance) GTEST_SKIP() << "stage 1 has no map in this build";
    // Once the loading screen has opened and the first talk is read, the player's thumb is on
    // the stick, pushing it all the way.
    ASSERT_NE(Joystick::Instance.Get(), nullptr);
    ASSERT_TRUE(runtime->StepUntil([] { return Joystick::Instance->pointerID == 0; }, 600));
    runtime->Step(1);
    EXPECT_NEAR(Joystick::Instance->direction().magnitude(), 1.0f, 1e-3f);
    const int goldBefore = GameDatas::Gold();
    const int gemsBefore = GameDatas::Gem();

    const AutoPlayer::StageReport report = PlayToTheEnd();

    ASSERT_EQ(report.outcome, "victory");
    EXPECT_EQ(BoardAnswers::TopBoard(), "BoardVictory");
    ASSERT_NE(GamePlay_Controller::Instance.Get(), nullptr);
    EXPECT_TRUE(GamePlay_Controller::Instance->endGame());
    EXPECT_EQ(GameDatas::GetStarStage(1), 1);
    EXPECT_EQ(GameDatas::StageCurrent(), 2);
    // 500 experience: the 400 of the first player level, and 100 into the second.
    EXPECT_EQ(GameDatas::playerLevel(), 2);
    EXPECT_EQ(GameDatas::playerExp(), 100);
    // The run's gold and the first stage's reward at normal: 500 gold and 10 gems.
    EXPECT_EQ(GameDatas::Gold(), goldBefore + report.gold + 500);
    EXPECT_GE(GameDatas::Gem(), gemsBefore + 10);
}

TEST_F(StagePlay, AHeroThatCannotSurviveEndsInDefeatAndTheDefeatIsStored) {
    ASSERT_NE(Hero(), nullptr);
    Hero()->data->maxHp = 1.0f;
    // Full-length waves: the crowd has the time to take every revival.
    engine::Resources::Add("GameSettings", GameSettings{});
    Start(7);
    const int goldBefore = GameDatas::Gold();

    // The automatic player keeps out of the crowd well: a fall, and each of the three revivals,
    // may take a while.
    const AutoPlayer::StageReport report = PlayToTheEnd(60 * 60 * 10);

    ASSERT_EQ(report.outcome, "defeat");
    EXPECT_EQ(BoardAnswers::TopBoard(), "BoardDefeat");
    EXPECT_EQ(GameDatas::GetStarStage(1), 0);
    EXPECT_EQ(GameDatas::StageCurrent(), 1);
    EXPECT_EQ(GameDatas::playerLevel(), 1);
    EXPECT_EQ(GameDatas::playerExp(), 100);
    EXPECT_EQ(GameDatas::Gold(), goldBefore + report.gold);
}

TEST_F(StagePlay, OneSeedPlaysTheSameRunTwice) {
    auto hashes = [this](uint64_t seed) {
        engine::Runtime& rt = Start(seed);
        std::vector<uint64_t> out;
        for (int i = 0; i < 12; ++i) {
            rt.Step(150);
            out.push_back(engine::StateHash::OfWorld());
        }
        return out;
    };
    const std::vector<uint64_t> first = hashes(5);
    // The second run starts from the same stored state as the first.
    prefs = platform::Preferences::InMemory();
    SavePrefs::SetStore(prefs.get());
    const std::vector<uint64_t> second = hashes(5);
    EXPECT_EQ(first, second);
}

}  // namespace
