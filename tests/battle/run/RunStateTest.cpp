/*
 * These tests drive the run's experience, levels, talents and clock through the static calls of
 * GamePlay_Data and read the result back from those calls and from the widgets of a built play
 * scene. A test loads the scene with Play(), which refreshes the pointers used here, then changes
 * a value and steps frames where a reaction needs one. Level changes and texts are checked
 * straight after the call, while talent offers appear on a later frame. Setup that the scene start
 * depends on, such as the upgrade registry, has to be in place before Play().
 */
#include "battle/hero/Hero_Skill.h"
#include "battle/run/ExpCatcher.h"
#include "battle/run/TimeGameCatcher.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/support/PlayFixture.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/TalentDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace battletest {
namespace {

using Lines = std::vector<std::string>;

// The play scene with the level bar, the clock and a hero that may be casting.
class RunStateTest : public PlayFixture {
protected:
    RunStateTest() {
        // Runs at the end of the fixture's scene build, so every Play() makes these objects anew
        // and overwrites the pointers below.
        extra = [this] {
            engine::GameObject& hud = engine::GameObject::Create("HUD", {.rect = true});
            auto& level = engine::GameObject::Create("Level", {.parent = &hud.transform(), .rect = true})
                              .AddComponent<engine::Text>();
            auto& bar = engine::GameObject::Create("Bar", {.parent = &hud.transform(), .rect = true})
                            .AddComponent<engine::ui::Image>();
            catcher = &hud.AddComponent<ExpCatcher>({.levelText = &level, .expBar = &bar});
            clockText = &engine::GameObject::Create("Clock", {.rect = true}).AddComponent<engine::Text>();
            clock = &clockText->gameObject().AddComponent<TimeGameCatcher>({.timeText = clockText});
            engine::GameObject& hero = engine::GameObject::Create("Hero");
            skill = &hero.AddComponent<Hero_Skill>();
            engine::GameObject::Create("Loader").AddComponent<GamePlay_LoadCharacter>().hero = &hero;
        };
    }

    ExpCatcher* catcher = nullptr;
    engine::Text* clockText = nullptr;
    TimeGameCatcher* clock = nullptr;
    Hero_Skill* skill = nullptr;
};

TEST_F(RunStateTest, TheNeedOfEachLevelFollowsThePowerRule) {
    Play();
    std::vector<int> needs;
    for (int level = 1; level <= 10; ++level) needs.push_back(run->GetExpForLevel(level));
    EXPECT_EQ(needs, (std::vector<int>{100, 200, 300, 500, 600, 800, 1000, 1200, 1300, 1500}));
}

TEST_F(RunStateTest, ExactlyFullStaysAtTheLevelAndOneMorePointLevelsUp) {
    Play();
    // SetExp replaces the points held in the current level. It climbs when they exceed the need,
    // so 100 of 100 fills the bar and stays.
    GamePlay_Data::SetExp(100);
    EXPECT_EQ(GamePlay_Data::Level(), 1);
    EXPECT_EQ(GamePlay_Data::Exp(), 100);
    EXPECT_FLOAT_EQ(catcher->expBar->fillAmount(), 1);
    // 101 - 100 leaves 1 point at level 2. The value is a new total, not a gain on top of the
    // earlier 100.
    GamePlay_Data::SetExp(101);
    EXPECT_EQ(GamePlay_Data::Level(), 2);
    EXPECT_EQ(GamePlay_Data::Exp(), 1);
    EXPECT_EQ(catcher->levelText->text(), "Lv2");
}

TEST_F(RunStateTest, ABigGainClimbsSeveralLevelsAtOnceAndQueuesOneOfferEach) {
    Play();
    int levelCalls = 0;
    run->onLevelChanged.AddListener([&levelCalls] { ++levelCalls; });
    skill->SetIsSkilling(true);
    // Level 1 takes 100 of the 450 and level 2 takes 200, leaving 150, which is below the 300 of
    // level 3. Two levels are gained, so two offers wait, yet listeners hear of one change.
    GamePlay_Data::SetExp(450);
    EXPECT_EQ(GamePlay_Data::Level(), 3);
    EXPECT_EQ(GamePlay_Data::Exp(), 150);
    EXPECT_EQ(levelCalls, 1);
    // The bar shows the last level full until the next change.
    EXPECT_FLOAT_EQ(catcher->expBar->fillAmount(), 1);

    rt.Step(3);
    EXPECT_EQ(offer->inits, 0);  // no offer over a skill
    skill->SetIsSkilling(false);
    rt.Step();
    EXPECT_EQ(offer->inits, 1);
    EXPECT_EQ(Pause(), 0);
    // The second offer stays queued while the first board is open, however many frames pass.
    rt.Step(3);
    EXPECT_EQ(offer->inits, 1);
    controller->CloseBoard("BoardSelectTalent");
    rt.Step();
    EXPECT_EQ(offer->inits, 2);
    controller->CloseBoard("BoardSelectTalent");
    // With both offers spent, closing the last board opens no third one and play runs again.
    rt.Step(3);
    EXPECT_EQ(offer->inits, 2);
    EXPECT_EQ(Pause(), 1);
}

TEST_F(RunStateTest, AnOfferAtTheStartNeedsTheUpgradeAndALaterStage) {
    GeneralUpgradeDatabase upgrade;
    upgrade.upgradeID = GeneralUpgradeID::selectTalentImediate;
    upgrade.SetLevel(1);
    ResourcesData registry;
    registry.generalUpgradeDatabases = {&upgrade};
    engine::Resources::Add("ResourcesData", std::move(registry));
    for (int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        GameSetup::stageSelected = stage;
        TimeGame::ResetFactors();
        Play();
        // Each Play() builds a new CountingOffer, so the count starts from zero for each stage.
        EXPECT_EQ(offer->inits, stage == 2 ? 1 : 0);
    }
}

TEST_F(RunStateTest, TheClockCountsDownTheStageStopsForBossesAndCountsUpInTheArena) {
    Play();
    rt.Step(185);  // 3 s
    EXPECT_EQ(GamePlay_Data::TimeGame(), engine::TimeSpan::FromSeconds(3));
    // The stage lasts its waves: five of the spawner's 300 s.
    ASSERT_EQ(spawner->waveDuration * static_cast<float>(spawner->maxWave), 1500.0f);
    // 1500 - 3 = 1497 s, shown as 24 min 57 s.
    EXPECT_EQ(clockText->text(), "24:57");
    spawner->bossAction = true;
    // Two more seconds of frames leave the run time at 3 s, because a boss holds the clock.
    rt.Step(120);
    EXPECT_EQ(clockText->text(), "Boss");
    EXPECT_EQ(GamePlay_Data::TimeGame(), engine::TimeSpan::FromSeconds(3));
    EXPECT_EQ(clock->ClockText(engine::TimeSpan::FromSeconds(400)), "Boss");
    spawner->bossAction = false;
    // 1500 - 400 = 1100 s, which is 18:20. Past the end of the stage, at 1600 s, the text stays at
    // zero instead of going negative.
    EXPECT_EQ(clock->ClockText(engine::TimeSpan::FromSeconds(400)), "18:20");
    EXPECT_EQ(clock->ClockText(engine::TimeSpan::FromSeconds(1600)), "00:00");

    GameSetup::gameMode = GameMode::arena;
    EXPECT_EQ(clock->ClockText(engine::TimeSpan::FromSeconds(65)), "00:01:05");
}

TEST_F(RunStateTest, AConsumableTalentIsAnnouncedWithoutALevel) {
    TalentDatabase heal;
    heal.talentID = TalentID::magnetic;
    heal.consume = true;
    TalentDatabase blade;
    blade.talentID = static_cast<TalentID>(1);
    ResourcesData registry;
    registry.talentDatabases = {&heal, &blade};
    engine::Resources::Add("ResourcesData", std::move(registry));
    Play();
    std::vector<TalentID> posted;
    EventDispatcher::AddEvent(EventID::TalentChanged, [&posted](const std::any& a) {
        // The pointer form of any_cast gives null for another payload type, so such an event is
        // passed over without a throw.
        if (auto* id = std::any_cast<TalentID>(&a)) posted.push_back(*id);
    });
    GamePlay_Data::AddTalent(heal.talentID);
    GamePlay_Data::AddTalent(blade.talentID);
    GamePlay_Data::AddTalent(blade.talentID);
    EXPECT_EQ(GamePlay_Data::GetLevelTalent(heal.talentID), 0);
    EXPECT_EQ(GamePlay_Data::GetLevelTalent(blade.talentID), 2);
    EXPECT_EQ(posted, (std::vector<TalentID>{heal.talentID, blade.talentID, blade.talentID}));
    posted.clear();
    // A reload posts once for each talent that holds a level, not once per level: blade at level 2
    // gives one event, and the consumed talent gives none.
    GamePlay_Data::ReloadTalents();
    EXPECT_EQ(posted, std::vector<TalentID>{blade.talentID});
}

TEST_F(RunStateTest, ADesignerExponentThatZeroesTheNeedDoesNotFreezeTheClimb) {
    Play();
    run->valueDiamondForLevel = -1.0f;  // level 2 and on need 0
    // Level 1 still needs 100, which leaves 900 at level 2. A need of 0 there must end the climb,
    // since subtracting 0 would loop without end.
    GamePlay_Data::SetExp(1000);
    EXPECT_EQ(GamePlay_Data::Level(), 2);
    EXPECT_EQ(GamePlay_Data::Exp(), 900);
}

// Uses no fixture, so no play scene is built: reads give 0 and the write of 5 gold is dropped.
TEST(RunStateOutsideAStage, ReadsZero) {
    EXPECT_EQ(GamePlay_Data::CountEnemiesKilled(), 0);
    EXPECT_EQ(GamePlay_Data::Level(), 0);
    GamePlay_Data::SetGold(5);
    EXPECT_EQ(GamePlay_Data::Gold(), 0);
}

}  // namespace
}  // namespace battletest
