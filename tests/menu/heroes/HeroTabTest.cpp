/*
 * Exercises the hero tab and its list: which heroes are listed, when the red dots light, and how
 * showing a hero differs from selecting it. Ownership, level and gold are written before OpenMenu,
 * so the tab and its entries start from that state. Tapping an entry changes the hero held by the
 * tab, while the stored selection waits for the select button.
 */
#include "../support/MenuFixture.h"

#include "menu/heroes/HeroInventoryItem.h"
#include "menu/heroes/HeroMenuItemNotification.h"
#include "menu/heroes/TabHeroes.h"

namespace menutest {
namespace {

constexpr const char* kPage = "Canvas/Tabs/TabHeroes/PageHeroes/";
constexpr const char* kList = "Canvas/Tabs/TabHeroes/PageHeroes/HeroList/Content";

class HeroTabTest : public MenuFixture {
protected:
    TabHeroes& Tab() { return *engine::ui::Find("Canvas/Tabs/TabHeroes")->GetComponent<TabHeroes>(); }
    // The menu must be open and name must be a listed hero's object name, such as hero3, because
    // the entry found is dereferenced at once.
    HeroInventoryItem& Entry(const char* name) {
        return *engine::ui::Find(std::string(kList) + "/" + name)->GetComponent<HeroInventoryItem>();
    }
};

TEST_F(HeroTabTest, TheListShowsEveryHeroButTheSummonedAllies) {
    OpenMenu();
    std::vector<std::string> entries;
    for (engine::Transform* e : engine::ui::Find(kList)->transform().children()) entries.push_back(e->gameObject().name);
    EXPECT_EQ(entries, (std::vector<std::string>{"hero1", "hero3", "hero4"}));
    for (engine::Transform* e : engine::ui::Find(kList)->transform().children()) {
        // Checks the hero each entry is bound to, so a summoned ally under another object name
        // would be caught as well.
        EXPECT_NE(e->gameObject().GetComponent<HeroInventoryItem>()->database->heroID, HeroID::hero2);
    }
    EXPECT_EQ(Text(std::string(kList) + "/hero1/Level"), "Lv.1");
    EXPECT_TRUE(Shown(std::string(kList) + "/hero1/Selected"));
    EXPECT_TRUE(Shown(std::string(kList) + "/hero3/Lock"));
}

TEST_F(HeroTabTest, AComingSoonHeroOnlyShowsTheNotice) {
    OpenMenu();
    EXPECT_EQ(Text(std::string(kList) + "/hero4/Level"), "");
    Tap(std::string(kList) + "/hero4");
    EXPECT_TRUE(Shown("PopupCanvas/Popups/NoticePopup"));
    EXPECT_EQ(Text("PopupCanvas/Popups/NoticePopup/Panel/Describe"), Say("coming_soon_describe"));
    // The tap on hero4 ends in the notice: the tab keeps hero1 and the entry gets no mark.
    EXPECT_EQ(Tab().database->heroID, HeroID::hero1);
    EXPECT_FALSE(Shown(std::string(kList) + "/hero4/Selecting"));
}

TEST_F(HeroTabTest, RedDotsNeedAnOwnedHeroBelowTheCapAndTheGold) {
    struct Case {
        const char* what;
        int level;
        int gold;
        // The dots expected on the hero tab, on the shown hero's own list entry and from the menu
        // notification.
        bool tab, own, menu;
    };
    // Level 30 is the cap, so even a million gold lights nothing. At 29 the same gold lights the
    // tab and the menu, and 1999 is too little.
    for (const Case& c : {Case{"level 30, gold to spare", 30, 1000000, false, false, false},
                          Case{"level 29, gold to spare", 29, 1000000, true, false, true},
                          Case{"level 29, gold short", 29, 1999, false, false, false}}) {
        Hero(HeroID::hero1).SetLevel(c.level);
        GameDatas::SetGold(c.gold);
        OpenMenu();
        EXPECT_EQ(Tab().NoticeActivate(), c.tab) << c.what;
        // The shown hero's own entry stays dark; the tab carries its dot.
        EXPECT_EQ(Entry("hero1").NoticeActivate(), c.own) << c.what;
        // A locked hero never lights one.
        EXPECT_FALSE(Entry("hero3").NoticeActivate()) << c.what;
        // A temporary is enough here, since the check needs nothing set up on the object.
        EXPECT_EQ(HeroMenuItemNotification().NoticeActivate(), c.menu) << c.what;
    }
    // Shown in the tab, a hero's entry no longer lights; another owned hero's entry does.
    Hero(HeroID::hero3).unlockAwake = true;
    // Replaces the level 29 and 1999 gold left by the last case, so that both heroes can light and
    // only the one on display stays dark.
    Hero(HeroID::hero1).SetLevel(1);
    GameDatas::SetGold(5000);
    OpenMenu();
    EXPECT_TRUE(Entry("hero3").NoticeActivate());
    Tap(std::string(kList) + "/hero3");
    EXPECT_FALSE(Entry("hero3").NoticeActivate());
    EXPECT_TRUE(Entry("hero1").NoticeActivate());
}

TEST_F(HeroTabTest, ShowingAHeroDoesNotSelectItUntilSelectIsPressed) {
    Hero(HeroID::hero3).unlockAwake = true;
    OpenMenu();
    Tap(std::string(kList) + "/hero3");
    // Selecting marks the hero on display and Selected the stored choice; after this tap they sit
    // on different entries.
    EXPECT_TRUE(Shown(std::string(kList) + "/hero3/Selecting"));
    EXPECT_EQ(GameDatas::heroSelected(), HeroID::hero1);
    EXPECT_TRUE(Shown(std::string(kPage) + "ButtonSelect"));
    EXPECT_FALSE(Shown(std::string(kPage) + "Selected"));
    // Without the remote switch the team board stays out of reach, and the trial is never offered.
    EXPECT_FALSE(Shown(std::string(kPage) + "ButtonTeamMatch"));
    EXPECT_FALSE(Shown(std::string(kPage) + "ButtonTry"));

    Tap(std::string(kPage) + "ButtonSelect");
    EXPECT_EQ(GameDatas::heroSelected(), HeroID::hero3);
    EXPECT_FALSE(Shown(std::string(kPage) + "ButtonSelect"));
    EXPECT_TRUE(Shown(std::string(kPage) + "Selected"));
    EXPECT_TRUE(Shown(std::string(kList) + "/hero3/Selected"));
    EXPECT_FALSE(Shown(std::string(kList) + "/hero1/Selected"));

    // Coming back to the tab shows the selected hero again.
    Tap("Canvas/MenuBar/ButtonMap");
    Tap("Canvas/MenuBar/ButtonHeroes");
    EXPECT_EQ(Tab().database->heroID, HeroID::hero3);
}

}  // namespace
}  // namespace menutest
