// The menu tutorial as a new player meets it: at each step one button of the whole screen is lit
// and takes taps, the hand points at it, and the step moves on when the player has done it.
#include "../equipment/EquipmentFixture.h"
#include "../support/TutorialSteps.h"

#include "core/tables/DroneDatabase.h"
#include "core/ui/Popup_UIs.h"

namespace menutest {
namespace {

constexpr const char* kHeroButton = "Canvas/MenuBar/ButtonHeroes";
constexpr const char* kMapButton = "Canvas/MenuBar/ButtonMap";
constexpr const char* kPlay = "Canvas/Boards/BoardSelectLevel/Panel/ButtonPlay";

// Each test sets the player's state, opens the menu and then follows the hints one by one. A hint
// is recognised by its effect, exactly one button taking taps, so the tests compare whole lists of
// reacting buttons and need no access to the tutorial's own state.
class MenuTutorialTest : public EquipmentFixture {
protected:
    // OpenMenu reads this flag and switches the GameMenu_Tutorial object off when it is false, so
    // it has to be set before the menu opens.
    MenuTutorialTest() { menuTutorial = true; }
    // Waits for the hint on the button and taps it.
    void Follow(const std::string& path, bool handShows = true) {
        // A failed assertion leaves only this method, without the tap; the calling test goes on.
        // AwaitHint also clicks ButtonVehicles and expects a refusal, so that button cannot be the
        // path followed here.
        ASSERT_TRUE(AwaitHint(rt, path, handShows));
        Tap(path);
    }
    void CloseBoards() { CloseMenuBoards(rt); }
    void Touch() { TouchScreen(rt); }
    static std::vector<std::string> Reacting() { return ReactingButtons(); }
    // No hint comes in the next two seconds.
    void ExpectNoHint() {
        // 120 frames at the fixture's step of 1/60 second make the two seconds.
        for (int frame = 0; frame < 120; ++frame) {
            rt.Step(1);
            // A hint leaves a single reacting button, so a count above one on every frame shows
            // that the screen was not narrowed down, even for a moment.
            ASSERT_GT(Reacting().size(), 1u) << "frame " << frame;
            ASSERT_FALSE(Shown("Canvas/Hand"));
        }
    }
    static bool Cleared(TutorialID step) { return GameDatas::IsClearTutorial(step); }
    // Nothing left to tell the player about a fresh menu.
    void QuietMenu() {
        // The fixture's clock stands still, so a time one day ahead of it is not reached during
        // the test.
        GameDatas::SetTimeTargetDailyGift(clock.Now() + engine::TimeSpan::FromDays(1));
        // Each offer is both switched off and given a pop time a day ahead, so no board of these
        // covers the menu before the first hint.
        for (BoardID offer : {BoardID::saleHeroMegan, BoardID::saleDrone, BoardID::saleEquipment,
                              BoardID::saleHeroKanika, BoardID::rate}) {
            GameDatas::ActivateBoard(offer, false);
            GameDatas::SetTimePopBoard(offer, clock.Now() + engine::TimeSpan::FromDays(1));
        }
    }
};

TEST_F(MenuTutorialTest, BeforeStageTwoItLeadsThroughTheDamageSkillToPlayingStageTwo) {
    GameDatas::SetStageCurrent(2);
    // With no gold at all, the tap on the damage tree's button further down must still raise the
    // skill to level 1.
    GameDatas::SetGold(0);
    OpenMenu();
    // The daily gift the menu pops comes first.
    ASSERT_FALSE(engine::ui::OpenBoards("Canvas/Boards").empty());
    // The tutorial waits while a popped board is open: more than one button still reacts, and the
    // first hint is only awaited once the boards are closed.
    EXPECT_GT(Reacting().size(), 1u);
    CloseBoards();

    // The hand is not required for this first hint, only that the hero button is the sole one
    // taking taps.
    Follow(kHeroButton, false);
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("Description"));
    EXPECT_EQ(Text("PopupCanvas/Popups/Description/Bubble/Label"), Say("notice_upgrade_hero_tutorial"));
    Follow("Canvas/Tabs/TabHeroes/PageHeroes/ButtonUpgrade");
    // The touch closes the bubble that has been open since the hero button was tapped. The step is
    // still unmarked here, because opening the hero board does not finish it.
    Touch();
    EXPECT_FALSE(Popup_UIs::IsPopupOpening("Description"));
    EXPECT_FALSE(Cleared(TutorialID::menu_stage_2));
    Follow("Canvas/Boards/BoardHeroInfomation/Panel/TreeDamage/ButtonUpgrade");
    EXPECT_EQ(Hero(HeroID::hero1).GetLevelSkill(1), 1);

    // The hero board stays for the player to close; then the map.
    rt.Step(30);
    // Raising the skill is not enough either: 30 frames later, with the hero board still open, the
    // step is unmarked. Closing the board is what marks it.
    EXPECT_FALSE(Cleared(TutorialID::menu_stage_2));
    Tap("Canvas/Boards/BoardHeroInfomation/Panel/ButtonClose");
    ASSERT_TRUE(rt.StepUntil([] { return Cleared(TutorialID::menu_stage_2); }, 10));
    // The raw key is read as well, so a change in how the step is stored shows up here even if
    // Cleared still agrees with itself.
    EXPECT_EQ(SavePrefs::GetInt("ClearTutorialmenu_stage_2", 0), 1);
    Follow(kMapButton);
    Follow("Canvas/Tabs/TabMap/Map/Content/Stage2");
    Follow(kPlay);
    EXPECT_EQ(GameSetup::stageSelected, 2);
    // OpenMenu registers GamePlay as a small scene holding only a marker, so reaching it proves
    // the scene change and runs no stage.
    ASSERT_TRUE(rt.StepUntil([this] { return ActiveScene() == "GamePlay"; }, 600));
}

TEST_F(MenuTutorialTest, AHeroWhoseDamageWasRaisedGoesStraightToThePlayHintsAndStageThreeToo) {
    for (const int stage : {2, 3}) {
        SCOPED_TRACE(stage);
        // The assignment destroys the previous store while SavePrefs still points at it, so
        // SetStore has to follow at once, before anything reads or writes a preference.
        prefs = platform::Preferences::InMemory();
        SavePrefs::SetStore(prefs.get());
        QuietMenu();
        GameDatas::SetStageCurrent(stage);
        // Skill 1 already at level 1 is what makes the tutorial skip the hero page: the first hint
        // awaited is the map button.
        Hero(HeroID::hero1).SetLevelSkill(1, 1);
        OpenMenu();
        Follow(kMapButton);
        // The step counts as done as soon as the map is tapped, before a stage is chosen; the
        // hints for the stage and for Play still follow.
        EXPECT_TRUE(Cleared(stage == 2 ? TutorialID::menu_stage_2 : TutorialID::menu_stage3));
        Follow("Canvas/Tabs/TabMap/Map/Content/Stage" + std::to_string(stage));
        ASSERT_TRUE(rt.StepUntil([] { return Reacting() == std::vector<std::string>{kPlay}; }, 120));
        // Play is deliberately left untapped: after 120 more frames it must still be the only
        // button that reacts.
        rt.Step(120);
        EXPECT_EQ(Reacting(), std::vector<std::string>{kPlay}) << "the hint stays on Play";
    }
    // Once marked, the step does not come back.
    OpenMenu();
    // The store is the one from the last round, stage 3, so it is the mark of menu_stage3 that
    // keeps the hints away.
    ExpectNoHint();
}

TEST_F(MenuTutorialTest, AtStageFourOfflineOnlyTheProfileHintRunsAndTheStepIsDone) {
    QuietMenu();
    GameDatas::SetStageCurrent(4);
    OpenMenu();
    Follow("Canvas/Header/ButtonProfile");
    // The board is left open, and ExpectNoHint below runs with it still on the screen.
    EXPECT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardProfile"});
    ASSERT_TRUE(rt.StepUntil([] { return Cleared(TutorialID::backup); }, 10));
    ExpectNoHint();
}

TEST_F(MenuTutorialTest, FromStageFiveItLeadsToTheFirstFreeDroneThenToTheBestPieceAndStopsWhenBothAreInUse) {
    struct Case {
        const char* name;
        int stage;
        std::vector<DroneID> unlocked;
        DroneID inUse;
        std::vector<std::pair<EquipmentID, int>> pieces;  // rank of each
        int worn;                                         // index of the worn piece, or -1
        std::string card;                                 // the card the hint leads to; empty: none
    };
    // Pieces are numbered from 1000001 in list order. In the second case core and gun both have
    // rank 3 and beat the armor's 2, and the tie goes to the gun, piece 1000002. In the third case
    // the worn piece is the gun of rank 1; the unworn core of rank 3 does not bring a hint back,
    // so one worn piece is enough to stop it.
    const Case cases[] = {
        {"drones 2 and 4", 5, {DroneID::fronzy, DroneID::tornado}, DroneID::none, {}, -1,
         "Canvas/Tabs/TabHeroes/PageDrones/DroneList/Content/fronzy"},
        {"same rank, lower kind", 7, {DroneID::craze}, DroneID::craze,
         {{EquipmentID::core, 3}, {EquipmentID::gun, 3}, {EquipmentID::armor, 2}}, -1,
         std::string(kEquipmentPage) + "/EquipmentList/Content/" + Cell(EquipmentID::gun, "1000002")},
        {"a drone in use and a piece worn", 6, {DroneID::craze}, DroneID::craze,
         {{EquipmentID::core, 3}, {EquipmentID::gun, 1}}, 1, ""},
        {"no drone free and nothing owned", 5, {}, DroneID::none, {}, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs = platform::Preferences::InMemory();
        SavePrefs::SetStore(prefs.get());
        QuietMenu();
        GameDatas::SetStageCurrent(c.stage);
        // The drone tables are looked up in the registry, so it has to be published before the
        // unlocking; OpenMenu publishes it once more.
        Publish();
        for (DroneID drone : c.unlocked) ResourcesData::GetDroneDatabase(drone)->Unlock();
        GameDatas::SetDroneSelected(c.inUse);
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            // The last argument is the slot: 0 for the worn piece, -1 for one that is only owned.
            // The check on slotEquipped further down relies on the same -1.
            Own(c.pieces[i].first, std::to_string(1000001 + i), c.pieces[i].second, 1,
                static_cast<int>(i) == c.worn ? 0 : -1);
        }
        OpenMenu();
        CloseBoards();
        if (c.card.empty()) {
            ExpectNoHint();
            // With nothing to lead to, the step stays unmarked rather than being ticked off.
            EXPECT_FALSE(Cleared(TutorialID::select_equipment));
            continue;
        }
        // Among the cases with a card, a free drone comes first: the equipment path is taken only
        // when a drone is already in use.
        const bool drone = c.inUse == DroneID::none;
        Follow(kHeroButton, false);
        Follow(drone ? "Canvas/Tabs/TabHeroes/PageBar/ButtonPageDrones" : "Canvas/Tabs/TabHeroes/PageBar/ButtonPageEquipment");
        Follow(c.card);
        if (drone) {
            Follow("Canvas/Boards/BoardDroneInfomation/Panel/ButtonSelect");
            EXPECT_EQ(GameDatas::droneSelected(), DroneID::fronzy);
        } else {
            // Opening the piece's board does not finish the step; selecting the piece does.
            EXPECT_FALSE(Cleared(TutorialID::select_equipment));
            Follow(std::string(kPieceBoard) + "/ButtonSelect");
            EXPECT_NE(Kind(EquipmentID::gun).GetEquipmentProperty("1000002").slotEquipped, -1);
            ASSERT_TRUE(rt.StepUntil([] { return Cleared(TutorialID::select_equipment); }, 10));
        }
        ExpectNoHint();
    }
}

}  // namespace
}  // namespace menutest
