/*
 * Checks the hero board reached from the hero tab: spending and resetting skill points, buying
 * levels with gold, unlocking with gems and selecting. Tests put level, skills and currency in
 * place first, then open the menu and tap their way to the board. A hero has one point per level,
 * less those spent on its three trees, so a change to either moves the count on display. Results
 * are read from the texts shown as well as from the hero and game data behind them.
 */
#include "../support/MenuFixture.h"

#include "core/visual/ImageUI.h"
#include "engine/ui/Image.h"
#include "menu/heroes/BoardHeroInfomation.h"

namespace menutest {
namespace {

// Ends in a slash, so child names are appended to it directly.
constexpr const char* kBoard = "Canvas/Boards/BoardHeroInfomation/Panel/";

class HeroBoardTest : public MenuFixture {
protected:
    // Opens the board from the hero tab, on the shown hero, as a finger would.
    void OpenBoard() {
        Tap("Canvas/Tabs/TabHeroes/PageHeroes/ButtonUpgrade");
        ASSERT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardHeroInfomation"});
    }
    std::string Row(const char* tree) { return std::string(kBoard) + tree; }
    // Counts the switched-on children of the tree's Lit object, looking at each node's own flag.
    int LitNodes(const char* tree) {
        int lit = 0;
        for (engine::Transform* n : engine::ui::Find(Row(tree) + "/Lit")->transform().children()) {
            lit += n->gameObject().activeSelf() ? 1 : 0;
        }
        return lit;
    }
    // The button answers taps in either state, so whether a point can be spent is read from its
    // sprite: menu_plus means yes.
    bool Usable(const char* tree) {
        return engine::ui::Find(Row(tree) + "/ButtonUpgrade")->GetComponent<engine::ui::Image>()->spriteName() == "menu_plus";
    }
    PricedHero& andor() { return Hero(HeroID::hero1); }
};

TEST_F(HeroBoardTest, LevelOneGivesOnePointForOneNode) {
    OpenMenu();
    OpenBoard();
    EXPECT_EQ(Text(std::string(kBoard) + "Points/Value"), "1");
    for (const char* tree : {"TreeDamage", "TreeHealth", "TreeSkill"}) EXPECT_TRUE(Usable(tree)) << tree;

    Tap(Row("TreeHealth") + "/ButtonUpgrade");
    // Skills are numbered from 1: damage is 1 and health is 2.
    EXPECT_EQ(andor().GetLevelSkill(2), 1);
    EXPECT_EQ(Text(std::string(kBoard) + "Points/Value"), "0");
    EXPECT_EQ(LitNodes("TreeHealth"), 1);
    for (const char* tree : {"TreeDamage", "TreeHealth", "TreeSkill"}) EXPECT_FALSE(Usable(tree)) << tree;

    // Without a point the button still answers, with a refusal, and spends nothing.
    Tap(Row("TreeDamage") + "/ButtonUpgrade");
    EXPECT_EQ(andor().GetLevelSkill(1), 0);
    EXPECT_EQ(andor().upgradePoint(), 0);
}

TEST_F(HeroBoardTest, LevelThirtyFillsAllThreeTreesAndShowsTheCap) {
    // Thirty points are exactly enough for three trees of ten nodes, so the board ends with 0
    // points and full trees.
    andor().SetLevel(30);
    OpenMenu();
    OpenBoard();
    for (const char* tree : {"TreeDamage", "TreeHealth", "TreeSkill"}) {
        // After ten taps on the first tree 20 points are still left, so its eleventh tap is
        // refused by the tree's own cap and not for want of points.
        for (int i = 0; i < 11; ++i) Tap(Row(tree) + "/ButtonUpgrade");  // the eleventh is refused
    }
    for (int skill = 1; skill <= 3; ++skill) EXPECT_EQ(andor().GetLevelSkill(skill), 10) << skill;
    for (const char* tree : {"TreeDamage", "TreeHealth", "TreeSkill"}) {
        EXPECT_EQ(LitNodes(tree), 10) << tree;
        EXPECT_FALSE(Usable(tree)) << tree;
    }
    EXPECT_EQ(Text(std::string(kBoard) + "Points/Value"), "0");
    EXPECT_FALSE(Shown(std::string(kBoard) + "ButtonUpgrade"));
    EXPECT_TRUE(Shown(std::string(kBoard) + "UpgradeMax"));
}

TEST_F(HeroBoardTest, ResetReturnsEverySpentPointForFree) {
    // 5 + 4 + 3 spends all 12 points of level 12, so the board opens with 0 and a reset has to
    // bring back 12.
    andor().SetLevel(12);
    andor().SetLevelSkill(1, 5);
    andor().SetLevelSkill(2, 4);
    andor().SetLevelSkill(3, 3);
    GameDatas::SetGold(777);
    OpenMenu();
    OpenBoard();
    EXPECT_EQ(Text(std::string(kBoard) + "Points/Value"), "0");
    Tap(std::string(kBoard) + "ButtonReset");
    EXPECT_EQ(Text(std::string(kBoard) + "Points/Value"), "12");
    for (int skill = 1; skill <= 3; ++skill) EXPECT_EQ(andor().GetLevelSkill(skill), 0) << skill;
    for (const char* tree : {"TreeDamage", "TreeHealth", "TreeSkill"}) EXPECT_EQ(LitNodes(tree), 0) << tree;
    EXPECT_EQ(GameDatas::Gold(), 777);
}

TEST_F(HeroBoardTest, StatsRoundHalvesToTheEvenNeighbour) {
    // Both values are exact in binary, so they are true halves. 122.5 has its even neighbour below
    // and 123.5 above; plain rounding up would turn the first into 123.
    andor().data->damage = 122.5f;
    andor().data->maxHp = 123.5f;
    OpenMenu();
    // The tab shows the plain values; the board rounds them.
    EXPECT_EQ(Text("Canvas/Tabs/TabHeroes/PageHeroes/Damage/Value"), "122.5");
    EXPECT_EQ(Text("Canvas/Tabs/TabHeroes/PageHeroes/Hp/Value"), "123.5");
    OpenBoard();
    EXPECT_EQ(Text(std::string(kBoard) + "Damage/Value"), "122");
    EXPECT_EQ(Text(std::string(kBoard) + "Hp/Value"), "124");

    struct Case {
        float value;
        long shown;
    };
    // The halves 0.5, 1.5 and 2.5 go to 0, 2 and 2, while 2.4 and 2.6 go to the nearest whole
    // number. -0.5 goes up to 0, so the rule holds below zero too.
    for (const Case& c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{2.4f, 2}, Case{2.6f, 3}, Case{-0.5f, 0}}) {
        EXPECT_EQ(BoardHeroInfomation::RoundHalfEven(c.value), c.shown) << c.value;
    }
}

TEST_F(HeroBoardTest, AGoldShortageOffersTheShopAndChangesNothing) {
    // One gold short of the price: the first level-up costs 2000, as the purchase from 2500 down
    // to 500 in the next test shows.
    GameDatas::SetGold(1999);
    OpenMenu();
    OpenBoard();
    Tap(std::string(kBoard) + "ButtonUpgrade");
    EXPECT_EQ(andor().level(), 1);
    EXPECT_EQ(GameDatas::Gold(), 1999);
    EXPECT_FALSE(Shown(std::string(kBoard) + "UpgradeSuccess"));
    ASSERT_TRUE(Shown("PopupCanvas/Popups/ConfirmPopup"));
    EXPECT_NE(Text("PopupCanvas/Popups/ConfirmPopup/Panel/Describe").find("Not enough"), std::string::npos);

    Tap("PopupCanvas/Popups/ConfirmPopup/Panel/ButtonOk");
    // Accepting the offer leaves the shop as the only open board, so the hero board has closed.
    EXPECT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardShop"});
    EXPECT_EQ(andor().level(), 1);
}

TEST_F(HeroBoardTest, EnoughGoldBuysOneLevelAndAPoint) {
    GameDatas::SetGold(2500);
    OpenMenu();
    OpenBoard();
    Tap(std::string(kBoard) + "ButtonUpgrade");
    EXPECT_EQ(andor().level(), 2);
    EXPECT_EQ(GameDatas::Gold(), 500);
    EXPECT_TRUE(Shown(std::string(kBoard) + "UpgradeSuccess"));
    // Level 2 with nothing spent gives 2 points, one more than at level 1.
    EXPECT_EQ(Text(std::string(kBoard) + "Points/Value"), "2");
    EXPECT_EQ(Text(std::string(kBoard) + "Level"), "2");
    // The tab behind follows the stored level too.
    EXPECT_EQ(Text("Canvas/Tabs/TabHeroes/PageHeroes/Level"), "2");
}

TEST_F(HeroBoardTest, ALockedHeroOnlyOffersItsGemUnlock) {
    GameDatas::SetGem(1000);
    OpenMenu();
    // The list entry of Raphen, the locked one (hero2 is not listed).
    Tap("Canvas/Tabs/TabHeroes/PageHeroes/HeroList/Content/hero3");
    EXPECT_FALSE(Shown("Canvas/Tabs/TabHeroes/PageHeroes/ButtonUpgrade"));
    EXPECT_FALSE(Shown("Canvas/Tabs/TabHeroes/PageHeroes/ButtonSelect"));
    Tap("Canvas/Tabs/TabHeroes/PageHeroes/ButtonUnlock");
    EXPECT_TRUE(Shown(std::string(kBoard) + "ButtonUnlockByGem"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "ButtonUpgrade"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "ButtonSelect"));
    // The tree buttons can be pressed for a locked hero too, but the press must not raise a skill.
    Tap(Row("TreeDamage") + "/ButtonUpgrade");
    EXPECT_EQ(Hero(HeroID::hero3).GetLevelSkill(1), 0);

    Tap(std::string(kBoard) + "ButtonUnlockByGem");
    EXPECT_TRUE(Hero(HeroID::hero3).unlocked());
    // The unlock costs 300 gems: 1000 becomes 700.
    EXPECT_EQ(GameDatas::Gem(), 700);
    EXPECT_TRUE(Shown(std::string(kBoard) + "ButtonSelect"));
    // Unlocking alone does not select the hero; that takes this separate press.
    Tap(std::string(kBoard) + "ButtonSelect");
    EXPECT_EQ(GameDatas::heroSelected(), HeroID::hero3);
    EXPECT_TRUE(Shown(std::string(kBoard) + "Selected"));
}

}  // namespace
}  // namespace menutest
