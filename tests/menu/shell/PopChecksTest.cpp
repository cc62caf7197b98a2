/*
 * Checks which boards and reminders come up over the menu, depending on the saved stage, the offer
 * switches, earlier pops and the clock. The tests prepare that state first and then open the menu,
 * whose start runs the checks; some go on to advance the clock and call the controller's own
 * methods. Pops are counted in the captured log, so the capture has to exist before the menu
 * opens. The last two tests look instead at the page or board where the player ends up.
 */
#include "../support/MenuFixture.h"

#include <algorithm>

#include "menu/heroes/TabHeroes.h"
#include "menu/shell/GameMenu_Controller.h"
#include "menu/shell/Menu.h"

namespace menutest {
namespace {

class PopChecksTest : public MenuFixture {
protected:
    GameMenu_Controller& Controller() { return *engine::ui::Find("GameMenu")->GetComponent<GameMenu_Controller>(); }
    // A pop shows as the controller's note of the board it opens.
    static int Pops(const engine::LogCapture& log, const char* board) {
        // The quotes around the name are part of the search, so a board whose name merely begins
        // the same is not counted.
        const std::string note = std::string("pops \"") + board + "\"";
        return static_cast<int>(std::count_if(log.records().begin(), log.records().end(), [&note](const auto& record) {
            return record.text.find(note) != std::string::npos;
        }));
    }
    engine::DateTime Now() { return engine::WallClock::Current().Now(); }
};

TEST_F(PopChecksTest, AFreshPlayerIsLeftAloneAndTheRatingClockStarts) {
    engine::LogCapture log;
    OpenMenu();
    rt.Step(2);
    for (const char* board : {"BoardSaleHeroMegan", "BoardSaleEquipment", "BoardDailyGift", "BoardSaleDrone",
                              "BoardRate", "BoardSaleHeroKanika"}) {
        EXPECT_EQ(Pops(log, board), 0) << board;
    }
    // The first check shows no board, but it sets the next time half an hour ahead and already
    // counts as one. The comparison is exact, so it relies on the clock standing still while
    // frames run.
    EXPECT_EQ(GameDatas::GetTimePopBoard(BoardID::rate), Now().AddHours(0.5));
    EXPECT_EQ(GameDatas::GetCountPopBoard(BoardID::rate), 1);
    // At 31 minutes the half hour has passed, so the next check does pop the board.
    clock.Advance(engine::TimeSpan::FromMinutes(31));
    Controller().PopRate();
    EXPECT_EQ(Pops(log, "BoardRate"), 1);
}

TEST_F(PopChecksTest, TheMeganOfferPopsHourlyFourTimesThenNoMore) {
    GameDatas::SetStageCurrent(3);
    engine::LogCapture log;
    OpenMenu();
    EXPECT_EQ(Pops(log, "BoardSaleHeroMegan"), 1);
    // A second check at the same moment adds nothing, because the hour has not passed.
    Controller().PopSaleHero();
    EXPECT_EQ(Pops(log, "BoardSaleHeroMegan"), 1);
    // Opening the menu made the first pop. The first three of these six checks bring the total to
    // 4, and the other three find the limit reached although their hour has passed.
    for (int hour = 0; hour < 6; ++hour) {
        clock.Advance(engine::TimeSpan::FromMinutes(61));
        Controller().PopSaleHero();
    }
    EXPECT_EQ(Pops(log, "BoardSaleHeroMegan"), 4);
    EXPECT_EQ(GameDatas::GetCountPopBoard(BoardID::saleHeroMegan), 4);
}

TEST_F(PopChecksTest, StageThresholdsAndOfferSwitches) {
    struct Case {
        const char* what;
        int stage;
        bool meganOn;
        int equipment, kanika, drone, daily;
    };
    // Stage 4 brings the drone offer and the daily gift, and stage 5 adds the equipment offer.
    // With the Megan offer off, Kanika's pops even at stage 1.
    for (const Case& c : {Case{"stage 4", 4, true, 0, 0, 1, 1}, Case{"stage 5", 5, true, 1, 0, 1, 1},
                          Case{"stage 1, Megan off", 1, false, 0, 1, 0, 0}}) {
        // Pop times and counts are saved too, so without this wipe one case would hold back the
        // pops of the next.
        SavePrefs::DeleteAll();
        GameDatas::SetStageCurrent(c.stage);
        GameDatas::ActivateBoard(BoardID::saleHeroMegan, c.meganOn);
        engine::LogCapture log;
        OpenMenu();
        rt.Step(2);
        EXPECT_EQ(Pops(log, "BoardSaleEquipment"), c.equipment) << c.what;
        EXPECT_EQ(Pops(log, "BoardSaleHeroKanika"), c.kanika) << c.what;
        EXPECT_EQ(Pops(log, "BoardSaleDrone"), c.drone) << c.what;
        EXPECT_EQ(Pops(log, "BoardDailyGift"), c.daily) << c.what;
    }
    // The equipment offer comes back every four hours even once switched off.
    GameDatas::ActivateBoard(BoardID::saleEquipment, false);
    // The open menu is still the last case's, started at stage 1, so the stage is raised before
    // the check is called by hand.
    GameDatas::SetStageCurrent(5);
    engine::LogCapture log;
    // 4.1 hours is 246 minutes, just past the four-hour gap.
    clock.Advance(engine::TimeSpan::FromHours(4.1));
    Controller().PopSaleEquipment();
    EXPECT_EQ(Pops(log, "BoardSaleEquipment"), 1);
}

TEST_F(PopChecksTest, AHeroTrialReturnsToTheTriedHero) {
    // The mode and the hero have to be set before the menu opens, since its start acts on them.
    GameSetup::gameMode = GameMode::tryHero;
    GameSetup::heroTry = HeroID::hero3;
    OpenMenu();
    rt.Step(2);
    EXPECT_TRUE(Shown("Canvas/Tabs/TabHeroes"));
    auto* tab = engine::ui::Find("Canvas/Tabs/TabHeroes")->GetComponent<TabHeroes>();
    EXPECT_EQ(tab->database->heroID, HeroID::hero3);
    // The mode is cleared on arrival, so the trial's return is not repeated the next time the menu
    // opens.
    EXPECT_EQ(GameSetup::gameMode, GameMode::none);
}

TEST_F(PopChecksTest, TheReminderSendsTheGoldlessToTheUpgradeTreeAndTheRestToTheHeroBoard) {
    for (const bool rich : {false, true}) {
        GameDatas::SetStageCurrent(2);
        // 5000 gold covers a first hero upgrade at 2000, and 10 does not.
        GameDatas::SetGold(rich ? 5000 : 10);
        // Opening the menu uses the flag up, so each pass sets it again.
        GameDatas::remindUpgradeHero = true;
        // Today's daily gift is taken, so it does not pop over the reminder's way.
        GameDatas::SetTimeTargetDailyGift(Now().AddHours(1));
        OpenMenu();
        rt.Step(2);
        EXPECT_FALSE(GameDatas::remindUpgradeHero);
        ASSERT_TRUE(Shown("PopupCanvas/Popups/PopupRemindUpgrade")) << rich;
        Tap("PopupCanvas/Popups/PopupRemindUpgrade/Panel/ButtonContinue");
        EXPECT_FALSE(Shown("PopupCanvas/Popups/PopupRemindUpgrade"));
        if (rich) {
            EXPECT_TRUE(Shown("Canvas/Tabs/TabHeroes"));
            EXPECT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardHeroInfomation"});
        } else {
            // Page 4 is the upgrade tree, where gold and gems buy the general upgrades.
            EXPECT_TRUE(Shown("Canvas/Tabs/TabUpgrade"));
            EXPECT_FALSE(Shown("Canvas/Tabs/TabHeroes"));
            // A page number the bar lacks would raise this notice, so its absence shows that the
            // reminder leads to a real page.
            EXPECT_FALSE(Shown("PopupCanvas/Popups/NoticePopup"));
            EXPECT_TRUE(engine::ui::OpenBoards("Canvas/Boards").empty());
        }
    }
}

}  // namespace
}  // namespace menutest
