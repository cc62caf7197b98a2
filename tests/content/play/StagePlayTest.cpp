// Stages played from end to end, headless, by the automatic player, over the game's own content:
// the first stage won with the fast-boss switch and what the win stores, a hero that cannot
// survive and what the defeat stores, and a seeded run that repeats itself frame for frame. And
// the play paths of the real scene: a fall to the revive board, the last chance of each hero
// object, the crates and talent boxes of the map, the pause board's settings, and a boss
// fight's clearing that leaves an immune hero standing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arsenal/vehicles/VehicleSpawner.h"
#include "arsenal/vehicles/Vehicle_Charge.h"
#include "battle/autoplay/AutoPlayer.h"
#include "battle/autoplay/BoardAnswers.h"
#include "battle/boards/BoardReborn.h"
#include "battle/boards/HeroRebornItem.h"
#include "battle/damage/Base_Data.h"
#include "battle/damage/Damager.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Immune.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "battle/hero/Knot_Body.h"
#include "battle/hero/Knot_Head.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/pickups/ItemBox.h"
#include "battle/pickups/TalentSpinBox.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "battle/movement/Joystick.h"
#include "battle/waves/Map.h"
#include "battle/stage/GamePlay_Controller.h"
#include "content/GameContent.h"
#include "core/support/GameRegistry.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "core/state/EncodingData.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/state/SavePrefs.h"
#include "core/tables/GameSettings.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/Popup_UIs.h"
#include "core/tables/heroes/HeroData.h"
#include "core/time/TimeGame.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StateHash.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"
#include "opponents/bosses/Boss_Data.h"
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

    // A fresh runtime, with the automatic player unless the test plays itself, the play scene
    // loaded.
    engine::Runtime& Start(uint64_t seed, bool autoplay = true) {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(
            engine::RuntimeDef{.headless = true, .seed = seed, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        if (autoplay) runtime->input().AddSource(std::make_unique<AutoPlayer>());
        runtime->LoadSceneNow("GamePlay");
        return *runtime;
    }

    static engine::GameObject& HeroInPlay() {
        engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
        EXPECT_NE(hero, nullptr);
        return *hero;
    }
    // A hit no health withstands, through the hero's own intake.
    static void Lethal() {
        Damager hit{.damage = 1e9f};
        HeroInPlay().GetComponent<Hero_TakeDamage>()->TakeDamage(&hit);
    }
    // After a fall: the revive board, set up by the fall itself.
    BoardReborn* UntilReviveBoard() {
        const bool open = runtime->StepUntil([] { return BoardAnswers::TopBoard() == "BoardReborn"; }, 5 * 60);
        EXPECT_TRUE(open);
        engine::GameObject* board = engine::ui::Find("Canvas/Boards/BoardReborn");
        return open && board ? board->GetComponent<BoardReborn>() : nullptr;
    }
    // Plays on, as the automatic player would answer the boards a revival's blast may bring
    // (a level-up offer), until the hero's immunity is over.
    void UntilImmunityEnds() {
        const Hero_Immune* immune = HeroInPlay().GetComponent<Hero_Immune>();
        EXPECT_TRUE(runtime->StepUntil([immune] {
            if (!BoardAnswers::TopBoard().empty()) BoardAnswers::AnswerTop();
            return !immune->IsImmunity();
        }, 60 * 60));
    }
    void Tap(const std::string& path) {
        const engine::ui::ClickOutcome outcome = engine::ui::Click(path);
        EXPECT_TRUE(outcome.clicked()) << path << ": " << outcome.message;
        runtime->Step(1);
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

TEST_F(StagePlay, TheAutomaticPlayerAnswersTheSkillHintThatFreezesPlay) {
    // A hero with whom the hint, a minute and a half into play, comes while the stick does not
    // take the thumb.
    const HeroID selected = GameDatas::heroSelected();
    GameDatas::SetHeroSelected(HeroID::hero9);
    Start(5);
    // The hint freezes play until the skill is used; the automatic player uses it at once and
    // play goes on.
    runtime->Step(150 * 60);
    EXPECT_EQ(TimeGame::TimeTutorial(), 1.0f);
    GameDatas::SetHeroSelected(selected);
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

TEST_F(StagePlay, AFallInPlayOpensTheReviveBoardWithTheHeroesAndThePriceOfTheRevivalAtHand) {
    struct Case {
        const char* what;
        int revivalsBefore;
        bool free;
        int gemsPaid;
    };
    const Case cases[] = {
        {"a new player's first revival", 0, true, 0},
        {"the second revival ever", 1, true, 0},
        {"the third revival ever: the stage's hero costs 250", 2, false, 250},
    };
    // Full-length waves: no boss comes near while the board is looked at.
    engine::Resources::Add("GameSettings", GameSettings{});
    GameSetup::stageSelected = 2;
    GameDatas::UnlockHero(HeroID::hero3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDatas::SetCountReborn(c.revivalsBefore);
        GameDatas::SetGem(1000);
        Start(3);
        runtime->Step(60);
        Lethal();
        BoardReborn* board = UntilReviveBoard();
        ASSERT_NE(board, nullptr);

        std::vector<HeroID> listed, expected;
        for (const auto& cell : board->heroStruct.objs) {
            if (!cell || !cell->activeSelf()) continue;
            const HeroRebornItem* item = cell->GetComponent<HeroRebornItem>();
            listed.push_back(item->database->heroID);
            EXPECT_EQ(item->lockObj->activeSelf(), !item->database->unlocked()) << static_cast<int>(item->database->heroID);
        }
        for (const HeroDatabase* table : ResourcesData::GetHeroDatabases()) {
            if (table->heroID != HeroID::hero2) expected.push_back(table->heroID);
        }
        EXPECT_EQ(listed, expected);
        ASSERT_TRUE(board->item);
        EXPECT_EQ(board->item->database->heroID, GameSetup::heroSelected()) << "the hero in play is chosen";
        EXPECT_EQ(engine::ui::Find("Canvas/Boards/BoardReborn/Panel/ButtonFree")->activeSelf(), c.free);
        EXPECT_EQ(engine::ui::TextOf("Canvas/Boards/BoardReborn/Panel/ButtonReborn").raw, "<sprite name=gem_icon> 250");

        // The automatic player's answer: free while it can be, else the gems.
        ASSERT_TRUE(BoardAnswers::AnswerTop());
        runtime->Step(1);
        EXPECT_EQ(GameDatas::Gem(), 1000 - c.gemsPaid);
        EXPECT_EQ(GameDatas::CountReborn(), c.revivalsBefore + 1);
        EXPECT_TRUE(HeroInPlay().activeInHierarchy());
    }
}

TEST_F(StagePlay, TheLastChanceIsSpentPerHeroObjectAcrossRevivals) {
    engine::Resources::Add("GameSettings", GameSettings{});
    GameSetup::stageSelected = 2;
    GameDatas::UnlockHero(HeroID::hero3);
    GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::immortalOnLowHeal, 1);
    Start(3, false);
    runtime->Step(60);
    engine::GameObject* first = &HeroInPlay();
    Lethal();
    EXPECT_TRUE(first->activeInHierarchy()) << "the last chance takes the first lethal hit";
    runtime->Step(70);
    Lethal();
    EXPECT_FALSE(first->activeInHierarchy());

    // Back as the same hero: the same object, its last chance spent.
    ASSERT_NE(UntilReviveBoard(), nullptr);
    Tap("Canvas/Boards/BoardReborn/Panel/ButtonFree");
    EXPECT_EQ(&HeroInPlay(), first);
    UntilImmunityEnds();
    Lethal();
    EXPECT_FALSE(first->activeInHierarchy()) << "a revival does not bring the last chance back";

    // Back as another hero, then as the first one again: each change makes a new object with a
    // last chance of its own.
    GameDatas::SetGem(5000);
    for (HeroID id : {HeroID::hero3, GameSetup::heroSelected()}) {
        SCOPED_TRACE(static_cast<int>(id));
        engine::GameObject* before = &HeroInPlay();
        BoardReborn* board = UntilReviveBoard();
        ASSERT_NE(board, nullptr);
        for (const auto& cell : board->heroStruct.objs) {
            if (cell && cell->GetComponent<HeroRebornItem>()->database->heroID == id) {
                cell->GetComponent<engine::Button>()->Click();
            }
        }
        ASSERT_EQ(board->item->database->heroID, id);
        // The second revival ever is free; the third is paid.
        Tap(GameDatas::CountReborn() < 2 ? "Canvas/Boards/BoardReborn/Panel/ButtonFree"
                                         : "Canvas/Boards/BoardReborn/Panel/ButtonReborn");
        engine::GameObject* now = &HeroInPlay();
        EXPECT_NE(now, before);
        EXPECT_EQ(now->GetComponent<Hero_Data>()->database->heroID, id);
        UntilImmunityEnds();
        Lethal();
        EXPECT_TRUE(now->activeInHierarchy()) << "the new object's last chance takes the hit";
        runtime->Step(70);
        Lethal();
        EXPECT_FALSE(now->activeInHierarchy());
    }
}

TEST_F(StagePlay, TheAutomaticPlayerBreaksACrateCollectsItsDropAndOpensTheWheelFromATalentBox) {
    engine::Resources::Add("GameSettings", GameSettings{});
    Start(21);
    std::vector<ItemBox*> crates = engine::FindObjectsOfType<ItemBox>();
    const std::vector<TalentSpinBox*> talentBoxes = engine::FindObjectsOfType<TalentSpinBox>();
    EXPECT_EQ(crates.size(), 6u) << "the map's crates";
    EXPECT_EQ(talentBoxes.size(), 2u) << "the map's talent boxes";
    bool broken = false, collected = false, wheel = false;
    std::vector<bool> standing(crates.size());
    std::vector<std::size_t> drops(crates.size());
    runtime->StepUntil([&] {
        for (std::size_t i = 0; i < crates.size(); ++i) {
            const ItemBox& box = *crates[i];
            broken = broken || (standing[i] && !box.activate && !box.items.empty());
            collected = collected || (broken && drops[i] > box.items.size());
            standing[i] = box.activate;
            drops[i] = box.items.size();
        }
        wheel = wheel || BoardAnswers::TopBoard() == "BoardTalentSpin";
        return broken && collected && wheel;
    }, 60 * 150);
    EXPECT_TRUE(broken) << "a standing crate broke into a drop";
    EXPECT_TRUE(collected) << "the drop reached the hero";
    EXPECT_TRUE(wheel) << "a talent box opened the wheel";
}

TEST_F(StagePlay, ThePauseBoardOpensTheInGameSettingsAndPlayWaitsForBoth) {
    engine::Resources::Add("GameSettings", GameSettings{});
    GameSetup::stageSelected = 2;
    Start(3, false);
    runtime->Step(120);
    const bool vibration = GameDatas::IsVibration();
    Tap("Canvas/Hud/ButtonPause");
    EXPECT_EQ(BoardAnswers::TopBoard(), "BoardSummaryTalent");
    Tap("Canvas/Boards/BoardSummaryTalent/ButtonSettings");
    EXPECT_EQ(BoardAnswers::TopBoard(), "BoardInGameSettings");
    Tap("Canvas/Boards/BoardInGameSettings/Panel/ToggleVibration");
    EXPECT_EQ(GameDatas::IsVibration(), !vibration);
    Tap("Canvas/Boards/BoardInGameSettings/Panel/ButtonClose");
    EXPECT_EQ(BoardAnswers::TopBoard(), "BoardSummaryTalent");
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f) << "the pause board still holds play";
    Tap("Canvas/Boards/BoardSummaryTalent/ButtonResume");
    EXPECT_EQ(BoardAnswers::TopBoard(), "");
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
}

TEST_F(StagePlay, TheClearingBeforeABossLeavesAnImmuneHeroInPlay) {
    GameSetup::stageSelected = 2;
    Start(3, false);
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance.Get();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(runtime->StepUntil([spawner] { return spawner->bossAction; }, 30 * 60));
    HeroInPlay().GetComponent<Hero_Immune>()->Immunity(20);
    const bool boss = runtime->StepUntil([spawner] {
        for (const auto& ref : spawner->enemiesActivate) {
            if (ref && ref->GetComponent<Boss_Data>()) return true;
        }
        return false;
    }, 15 * 60);
    EXPECT_TRUE(boss);
    EXPECT_TRUE(HeroInPlay().activeInHierarchy());
}

TEST_F(StagePlay, AtTheFirstLevelUpOnlyTheExperienceBarDrawsOverTheTutorialsBubble) {
    Start(5);
    ASSERT_TRUE(runtime->StepUntil([] { return Popup_UIs::IsPopupOpening("DescriptionExp"); }, 60 * 60 * 2));
    engine::GameObject* bubble = engine::GameObject::Find("PopupCanvas/Popups/DescriptionExp/Bubble");
    engine::GameObject* bar = engine::GameObject::Find("Canvas/Hud/ExpBar");
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bar, nullptr);
    auto box = [](engine::Graphic& g) {
        engine::Vector3 c[4];
        g.rectTransform().GetWorldCorners(c);
        return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    };
    const engine::Rect shown = box(*bubble->GetComponent<engine::Graphic>());
    // Back to front: whatever comes after the bubble's panel and overlaps it is drawn over it.
    bool after = false;
    std::vector<std::string> over;
    for (const engine::ui::SortGroup& group : engine::ui::CollectSortGroups()) {
        for (engine::Graphic* g : group.graphics) {
            if (&g->gameObject() == bubble) after = true;
            if (!after || g->transform().IsChildOf(bubble->transform()) || g->transform().IsChildOf(bar->transform())) continue;
            if (box(*g).Overlaps(shown)) over.push_back(g->gameObject().Path());
        }
    }
    EXPECT_TRUE(after);
    EXPECT_EQ(over, std::vector<std::string>{});
}

TEST_F(StagePlay, UntouchedTheStickRestsAndTheHeroStopsAtTheCentre) {
    GameSetup::stageSelected = 2;
    Start(3, false);
    runtime->Step(4 * 60);
    ASSERT_NE(Joystick::Instance.Get(), nullptr);
    EXPECT_EQ(Joystick::Instance->direction(), engine::Vector2::zero);
    const engine::Vector3 at = HeroInPlay().transform().position();
    EXPECT_LT(engine::Vector2(at.x, at.y).magnitude(), 1.0f) << at.x << ", " << at.y;
}

TEST_F(StagePlay, TheAutomaticPlayerMeetsTheParkedVehiclesAndTheTrainGrowsBehindTheHero) {
    ASSERT_NE(Hero(), nullptr);
    Hero()->data->damage = Hero()->data->damage * 1000.0f;
    // Full-length waves: the stage lasts while vehicles park.
    engine::Resources::Add("GameSettings", GameSettings{});
    Start(5);
    ASSERT_NE(VehicleSpawner::Instance.Get(), nullptr) << "the stage's map parks vehicles";
    ASSERT_TRUE(runtime->StepUntil([] { return !VehicleSpawner::Instance->vehicles.empty(); }, 5 * 60));
    const bool hitched = runtime->StepUntil([] {
        if (!BoardAnswers::TopBoard().empty()) BoardAnswers::AnswerTop();
        return GamePlay_LoadCharacter::Hero() && GamePlay_LoadCharacter::Hero()->GetComponent<Knot_Head>()->countKnot() >= 2;
    }, 90 * 60);
    ASSERT_TRUE(hitched);
    for (const auto& car : HeroInPlay().GetComponent<Knot_Head>()->GetKnots()) {
        ASSERT_TRUE(car);
        EXPECT_TRUE(car->GetComponent<Vehicle_Charge>()->Used());
        EXPECT_LT(engine::Vector3::Distance(car->transform().position(), HeroInPlay().transform().position()), 4.0f);
    }
}

}  // namespace
