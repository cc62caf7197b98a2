// The widgets that follow the stored state by themselves: the top bar's counters and player
// panel, the red dots, and the buttons that show only while their offer is on.
#include "../support/MenuFixture.h"

#include "core/helpers/TextColor.h"
#include "engine/ui/Image.h"
#include "menu/widgets/NoticeNode.h"

namespace menutest {
namespace {

// The tests change the state through GameDatas while the menu is open and read the widgets
// straight afterwards, without stepping a frame. A widget that refreshed only on a later update
// would fail here.
class TopBarTest : public MenuFixture {};

TEST_F(TopBarTest, EachCounterShowsItsBalanceTheMomentItChanges) {
    GameDatas::SetGold(120);
    GameDatas::SetGem(45);
    GameDatas::SetAncientCoin(3);
    OpenMenu();
    // These three values were stored before the menu opened, so they check the first fill. The
    // table below covers the changes made afterwards.
    EXPECT_EQ(Text("Canvas/Header/Gold/Value"), "120");
    EXPECT_EQ(Text("Canvas/Header/Gem/Value"), "45");
    EXPECT_EQ(Text("Canvas/Header/AncientCoin/Value"), "3");
    const struct {
        const char* counter;
        void (*set)(int);
        int value;
    } cases[] = {
        {"Gold", &GameDatas::SetGold, 99999}, {"Gem", &GameDatas::SetGem, 1045},
        {"Gem", &GameDatas::SetGem, 0},       {"AncientCoin", &GameDatas::SetAncientCoin, 17},
    };
    // Gem goes from 45 to 1045 and then to 0, so a longer number must appear without a separator
    // and zero must be written out as "0".
    for (const auto& c : cases) {
        c.set(c.value);
        EXPECT_EQ(Text(std::string("Canvas/Header/") + c.counter + "/Value"), std::to_string(c.value)) << c.counter;
    }
    // A board's grant goes the same way: the daily gift's gems land on the counter at once.
    GameDatas::SetStageCurrent(2);
    // The table's last Gem row leaves the balance at 0. Reading it back keeps the expected sum
    // right if rows are added or reordered.
    const int before = GameDatas::Gem();
    GemGift grant;
    grant.count = 25;
    grant.Use();
    EXPECT_EQ(Text("Canvas/Header/Gem/Value"), std::to_string(before + 25));
}

TEST_F(TopBarTest, ThePlayerPanelShowsLevelNameAndTheShareOfTheNextLevel) {
    GameDatas::SetPlayerLevel(4);
    GameDatas::SetPlayerExp(300);
    GameDatas::SetPlayerName("Mira");
    OpenMenu();
    // The pointer is kept across the later changes, so the panel has to update this same Image and
    // not replace it.
    const auto* bar = engine::ui::Find("Canvas/Header/PlayerExperience/ExpBar/Fill")->GetComponent<engine::ui::Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.3f) << "300 of level 5's 1000";
    EXPECT_EQ(Text("Canvas/Header/PlayerExperience/Level"), "4");
    EXPECT_EQ(Text("Canvas/Header/PlayerExperience/Name"), "Mira");
    GameDatas::SetPlayerExp(600);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.6f);
    GameDatas::SetPlayerLevel(5);
    EXPECT_EQ(Text("Canvas/Header/PlayerExperience/Level"), "5");
    // The experience is not set again after the level goes up, so the bar divides the same 600 by
    // the new level's larger need: half full means 1200.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
}

TEST_F(TopBarTest, OfferButtonsShowOnlyWhileTheirOfferIsOnAndHasPopped) {
    // The rows follow one rule per button. Beginer needs Megan active and popped at least once;
    // the drone needs the same of its own board and stage 3 or later; Celen needs active and
    // popped; Kanika needs its own flag on and Megan's off, with no pop count of its own.
    struct Case {
        const char* name;
        int stage;
        bool megan, drone, celen, kanika;  // the boards' active flags
        int meganPops, dronePops, celenPops;
        bool beginer, saleDrone, saleCelen, saleKanika;  // shown
    };
    const Case cases[] = {
        {"fresh player", 1, true, true, true, true, 0, 0, 0, false, false, false, false},
        {"megan popped", 3, true, true, true, true, 1, 0, 0, true, false, false, false},
        {"megan claimed, kanika on", 3, false, true, true, true, 1, 0, 0, false, false, false, true},
        {"drone popped below stage 3", 2, true, true, true, true, 0, 1, 0, false, false, false, false},
        {"drone popped at stage 3", 3, true, true, true, true, 0, 1, 0, false, true, false, false},
        {"drone claimed", 4, true, false, true, true, 0, 1, 0, false, false, false, false},
        {"celen brought back", 3, true, true, true, true, 0, 0, 2, false, false, true, false},
        {"kanika claimed too", 6, false, true, true, false, 1, 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old store goes with this assignment, so SavePrefs must be pointed at the new one
        // before GameDatas is used again. Starting empty also keeps one row's flags and counts out
        // of the next.
        prefs = platform::Preferences::InMemory();
        SavePrefs::SetStore(prefs.get());
        GameDatas::SetStageCurrent(c.stage);
        GameDatas::ActivateBoard(BoardID::saleHeroMegan, c.megan);
        GameDatas::ActivateBoard(BoardID::saleDrone, c.drone);
        GameDatas::ActivateBoard(BoardID::saleHeroCelen, c.celen);
        GameDatas::ActivateBoard(BoardID::saleHeroKanika, c.kanika);
        GameDatas::SetCountPopBoard(BoardID::saleHeroMegan, c.meganPops);
        GameDatas::SetCountPopBoard(BoardID::saleDrone, c.dronePops);
        GameDatas::SetCountPopBoard(BoardID::saleHeroCelen, c.celenPops);
        // Some of these pop their board when the menu opens; they are not what is looked at.
        for (BoardID offer : {BoardID::saleHeroMegan, BoardID::saleDrone, BoardID::saleHeroKanika}) {
            // With the next pop a day away, the menu does not open these boards by itself. A pop
            // would also raise the count the row has just set, as the drone check below shows.
            GameDatas::SetTimePopBoard(offer, clock.Now() + engine::TimeSpan::FromDays(1));
        }
        OpenMenu();
        Tap("Canvas/MenuBar/ButtonHome");
        EXPECT_EQ(Shown("Canvas/Tabs/TabHome/ButtonBeginer"), c.beginer);
        EXPECT_EQ(Shown("Canvas/Tabs/TabHome/ButtonSaleDrone"), c.saleDrone);
        EXPECT_EQ(Shown("Canvas/Tabs/TabHome/ButtonSaleHeroCelen"), c.saleCelen);
        EXPECT_EQ(Shown("Canvas/Tabs/TabHome/ButtonSaleHeroKanika"), c.saleKanika);
    }
    // The drone offer's first pop, by the menu itself at stage 3, brings its button.
    prefs = platform::Preferences::InMemory();
    // The new store holds no pop time, unlike the rows above, so the drone's board is due as soon
    // as the menu opens and its count goes from 0 to 1.
    SavePrefs::SetStore(prefs.get());
    GameDatas::SetStageCurrent(3);
    OpenMenu();
    Tap("Canvas/MenuBar/ButtonHome");
    EXPECT_EQ(GameDatas::GetCountPopBoard(BoardID::saleDrone), 1);
    EXPECT_TRUE(Shown("Canvas/Tabs/TabHome/ButtonSaleDrone"));

    // Claiming the beginner offer hides its button and brings the Kanika one, while on show.
    GameDatas::ActivateBoard(BoardID::saleHeroKanika, true);
    // The menu stays open from here on, so the buttons have to react to the stored flags. Kanika's
    // flag is already on, and its button must still wait for Megan's to go off.
    GameDatas::ActivateBoard(BoardID::saleHeroMegan, true);
    GameDatas::SetCountPopBoard(BoardID::saleHeroMegan, 1);
    EXPECT_TRUE(Shown("Canvas/Tabs/TabHome/ButtonBeginer"));
    EXPECT_FALSE(Shown("Canvas/Tabs/TabHome/ButtonSaleHeroKanika"));
    // This single change has to move two buttons: Megan's flag is part of the condition for both.
    GameDatas::ActivateBoard(BoardID::saleHeroMegan, false);
    EXPECT_FALSE(Shown("Canvas/Tabs/TabHome/ButtonBeginer"));
    EXPECT_TRUE(Shown("Canvas/Tabs/TabHome/ButtonSaleHeroKanika"));
}

TEST_F(TopBarTest, TheAncientCoinInfoNamesThirtyInThePercentageColour) {
    OpenMenu();
    for (const char* chosen : {"English", "French"}) {
        // The language changes with the menu open and the notice is opened again by a tap, so the
        // second pass proves that the text is fetched anew and that the translation keeps both
        // tags.
        language::LanguageManager::SetLanguage(chosen);
        Tap("Canvas/Header/AncientCoin/Button");
        const std::string raw = engine::ui::TextOf("PopupCanvas/Popups/NoticePopup/Panel/Describe").raw;
        EXPECT_NE(raw.find("<color=#" + std::string(TextColor::percentageColor) + ">30</color>"), std::string::npos) << raw;
        EXPECT_NE(raw.find("<sprite name=ancient_coin_icon>"), std::string::npos) << raw;
    }
}

TEST_F(TopBarTest, RedDotsFollowTheirTargetsAndADotWithoutOneLogsAndKeepsItsState) {
    GameDatas::SetGold(0);
    OpenMenu();
    // The hero that can be raised a level once the gold is there.
    EXPECT_FALSE(Shown("Canvas/MenuBar/ButtonHeroes/Notice"));
    EXPECT_FALSE(Shown("Canvas/Tabs/TabHeroes/PageHeroes/ButtonUpgrade/Notice"));
    // Gold runs 0, 5000, 10 with the menu left open, so the dot has to go off again as well as
    // come on.
    GameDatas::SetGold(5000);
    EXPECT_TRUE(Shown("Canvas/MenuBar/ButtonHeroes/Notice"));
    EXPECT_TRUE(Shown("Canvas/Tabs/TabHeroes/PageHeroes/ButtonUpgrade/Notice"));
    GameDatas::SetGold(10);
    EXPECT_FALSE(Shown("Canvas/MenuBar/ButtonHeroes/Notice"));

    std::vector<std::string> errors;
    // The sink writes into a local vector by reference, so it has to be removed before the test
    // ends.
    const int sink = engine::Log::AddSink([&errors](const engine::LogRecord& r) {
        if (r.level == engine::LogLevel::Error) errors.push_back(r.text);
    });
    // Both states are tried because a dot that simply switched itself off would pass with the
    // hidden one alone.
    for (const bool shown : {true, false}) {
        engine::GameObject& dot = engine::GameObject::Create("LoneDot");
        auto& node = dot.AddComponent<NoticeNode>();
        node.eventsCatcher = {EventID::GoldChanged};
        // One frame goes by first, so that whatever the component does on starting is over before
        // the state under test is set.
        rt.Step(1);
        dot.SetActive(shown);
        node.Setup();
        EXPECT_EQ(dot.activeSelf(), shown);
        GameDatas::SetGold(20);
        EXPECT_EQ(dot.activeSelf(), shown);
    }
    engine::Log::RemoveSink(sink);
    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("LoneDot"), std::string::npos) << errors.front();
}

}  // namespace
}  // namespace menutest
