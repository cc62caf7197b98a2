/*
 * Checks the upgrade tab, where each row stands for a general level and holds three nodes bought
 * in order, some rows with a special node on a track of its own. The tests write levels, nodes and
 * currencies through GameDatas, open the tab, buy through its popups and then compare the stored
 * values with what the rows show. State has to be set before the menu opens, since that is when
 * the tab is built from it. Buying the third node moves the general level up by one, and that
 * level in turn decides when a special node can be bought.
 */
#include "../support/MenuFixture.h"

#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/visual/ImageMaterial.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "menu/upgrades/ItemGeneralUpgradeElement.h"
#include "menu/upgrades/SpecialUpgrade.h"
#include "menu/upgrades/SpecialUpgradeElement.h"
#include "menu/upgrades/TabGeneralUpgrade.h"

namespace menutest {
namespace {

constexpr const char* kTab = "Canvas/Tabs/TabUpgrade";

class UpgradeTreeTest : public MenuFixture {
protected:
    // Node prices and upgrade levels come from the content's general upgrade tables, which Publish
    // copies into the registry only when this flag is set.
    UpgradeTreeTest() { progressionTables = true; }
    void OpenTree() {
        OpenMenu();
        Tap("Canvas/MenuBar/ButtonUpgrade");
        rt.Step(1);
    }
    static std::string RowPath(int level) { return std::string(kTab) + "/Tree/Content/Row" + std::to_string(level); }
    static std::string NodePath(int level, int node) { return RowPath(level) + "/Node" + std::to_string(node); }
    // The tests expect -1 for a bought node, 0 for the one on offer and 1 for a locked one;
    // special nodes use the same three values.
    static int StateOf(int level, int node) {
        return engine::ui::Find(NodePath(level, node))->GetComponent<ItemGeneralUpgradeElement>()->GetState();
    }
    static int SpecialState(int level) {
        return engine::ui::Find(RowPath(level) + "/Special")->GetComponent<SpecialUpgradeElement>()->GetState();
    }
    // 0 is full colour and 1 fully grey.
    static float Grey(const std::string& path) {
        return engine::ui::Find(path)->GetComponent<ImageMaterial>()->GetFloat("_EffectAmount");
    }
    TabGeneralUpgrade& Tab() { return *engine::ui::Find(kTab)->GetComponent<TabGeneralUpgrade>(); }
    // Opens the node's popup and presses its upgrade button.
    void Buy(int level, int node) {
        // Both taps must land, even for a locked node or a shortage, so the upgrade button has to
        // stay clickable and the refusal has to come from what the press does.
        Tap(NodePath(level, node));
        Tap(std::string(kTab) + "/PopupUpgrade/Body/ButtonUpgrade");
    }
    static int GoldPrice(int level) {
        return ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increaseDamage)->GetPriceGold(level);
    }
};

TEST(SpecialUpgradeTrack, LevelsPricesAndTheRepairRule) {
    // The track ends at 100, and 101 stands for everything bought. Level 2 is not on the track: it
    // gets 101 as its next level and, below, 100 as its price.
    for (const auto& [level, next] : {std::pair{1, 3}, {95, 100}, {100, 101}, {2, 101}}) {
        EXPECT_EQ(SpecialUpgrade::GetNextLevel(level), next) << level;
    }
    for (const auto& [level, price] : {std::pair{1, 1}, {8, 5}, {95, 90}, {100, 100}, {2, 100}}) {
        EXPECT_EQ(SpecialUpgrade::GetPriceUpgrade(level), price) << level;
    }
    // This goes the other way, from the next level to the last one bought: 3 gives 1 and 100 gives
    // 95. Both 101 and -1 mean a full track and give 100, while 1 and the off-track 7 come back
    // unchanged.
    for (const auto& [next, bought] : {std::pair{101, 100}, {-1, 100}, {1, 1}, {3, 1}, {100, 95}, {7, 7}}) {
        EXPECT_EQ(SpecialUpgrade::GetLevelUpgradedFromNextLevel(next), bought) << next;
    }
}

TEST_F(UpgradeTreeTest, AFreshTreeOffersTheFirstNodeAndGreysTheRowsAbove) {
    // A stored -1 is read as 101, a finished track; the level is then put back to 1 so that the
    // tree opens fresh.
    GameDatas::SetLevelSpecialUpgrade(-1);
    EXPECT_EQ(SpecialUpgrade::GetLevelCurrent(), 101);
    GameDatas::SetLevelSpecialUpgrade(1);
    OpenTree();
    EXPECT_EQ(Tab().maxLevel, 100);
    EXPECT_EQ((std::vector<int>{StateOf(1, 0), StateOf(1, 1), StateOf(1, 2)}), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(Shown(NodePath(1, 0) + "/Highlight"));
    EXPECT_FALSE(Shown(NodePath(1, 1) + "/Highlight"));
    EXPECT_EQ(Text(NodePath(1, 0) + "/Value"), "+10");
    EXPECT_EQ(SpecialState(1), 0);
    EXPECT_EQ(Grey(RowPath(1) + "/LevelBg"), 0.0f);
    for (int level : {2, 3, 50, 100}) {
        EXPECT_EQ(StateOf(level, 0), 1) << level;
        EXPECT_EQ(Grey(RowPath(level) + "/LevelBg"), 1.0f) << level;
        EXPECT_EQ(Grey(NodePath(level, 0) + "/Icon"), 1.0f) << level;
    }
    // Even the node on offer keeps its icon mostly grey, at 0.8, while its row's background is in
    // full colour.
    EXPECT_EQ(Grey(NodePath(1, 0) + "/Icon"), 0.8f);
    EXPECT_EQ(Text(RowPath(7) + "/LevelBg"), "7");
    // The bar shows (level - 1) / 99, so level 1 is an empty bar.
    EXPECT_EQ(engine::ui::Find(std::string(kTab) + "/Header/LevelProgress")->GetComponent<engine::Slider>()->value(), 0.0f);
    // Only the next node can be bought: the popup of a locked node offers nothing.
    GameDatas::SetGold(100000);
    Buy(1, 1);
    EXPECT_EQ(GameDatas::GetNodeGeneralUpgrade(), 0);
    EXPECT_EQ(GameDatas::Gold(), 100000);
    EXPECT_TRUE(Shown(std::string(kTab) + "/PopupUpgrade/Body/Locked"));
}

TEST_F(UpgradeTreeTest, TheThirdNodeOfARowRaisesTheGeneralLevel) {
    GameDatas::SetGold(100000);
    GameDatas::SetGem(1000);
    OpenTree();
    const int gold = GoldPrice(1);
    Buy(1, 0);
    // A purchase closes the popup, which leaves the tree free for the tap on the next node.
    EXPECT_FALSE(Shown(std::string(kTab) + "/PopupUpgrade"));
    EXPECT_EQ(GameDatas::Gold(), 100000 - gold);
    EXPECT_EQ(GameDatas::GetNodeGeneralUpgrade(), 1);
    EXPECT_EQ(ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increaseDamage)->level(), 1);
    // One bought node of three fills half of the row's bar, not a third; the full row below
    // reaches 1.
    EXPECT_EQ(engine::ui::Find(RowPath(1) + "/Progress")->GetComponent<engine::Slider>()->value(), 0.5f);
    Buy(1, 1);
    Buy(1, 2);
    // The third purchase raises the level from 1 to 2 and starts the node count again at 0, so row
    // 1 turns wholly bought and row 2 offers its first node.
    EXPECT_EQ(GameDatas::GetLevelGeneralUpgrade(), 2);
    EXPECT_EQ(GameDatas::GetNodeGeneralUpgrade(), 0);
    // Only the third node costs gems, 50 of them; the second leaves the gem count alone.
    EXPECT_EQ(GameDatas::Gem(), 1000 - 50);
    EXPECT_EQ((std::vector<int>{StateOf(1, 0), StateOf(1, 1), StateOf(1, 2)}), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(engine::ui::Find(RowPath(1) + "/Progress")->GetComponent<engine::Slider>()->value(), 1.0f);
    EXPECT_TRUE(Shown(NodePath(1, 2) + "/Own"));
    EXPECT_EQ((std::vector<int>{StateOf(2, 0), StateOf(2, 1), StateOf(2, 2)}), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(Grey(RowPath(2) + "/LevelBg"), 0.0f);
    EXPECT_NEAR(engine::ui::Find(std::string(kTab) + "/Header/LevelProgress")->GetComponent<engine::Slider>()->value(),
                1.0f / 99.0f, 1e-6);
}

TEST_F(UpgradeTreeTest, AShortageShowsThePromptAndChangesNothing) {
    // One gold below the price is the tightest shortage. The prompt then opens while the upgrade
    // popup stays, and gold, node, state and upgrade level all keep their values.
    GameDatas::SetGold(GoldPrice(1) - 1);
    OpenTree();
    Buy(1, 0);
    EXPECT_TRUE(Shown("PopupCanvas/Popups/ConfirmPopup"));
    EXPECT_TRUE(Shown(std::string(kTab) + "/PopupUpgrade"));
    EXPECT_EQ(GameDatas::Gold(), GoldPrice(1) - 1);
    EXPECT_EQ(GameDatas::GetNodeGeneralUpgrade(), 0);
    EXPECT_EQ(StateOf(1, 0), 0);
    EXPECT_EQ(ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increaseDamage)->level(), 0);
}

TEST_F(UpgradeTreeTest, ASpecialNodeWaitsForTheGeneralLevelToReachItsRow) {
    // Row 1's special node is bought; the next one sits on row 3, above the general level.
    GameDatas::SetLevelSpecialUpgrade(3);
    GameDatas::SetLevelGeneralUpgrade(2);
    GameDatas::SetGold(100000);
    GameDatas::SetGem(1000);
    GameDatas::SetAncientCoin(2);
    OpenTree();
    EXPECT_EQ(SpecialState(1), -1);
    EXPECT_EQ(SpecialState(3), 1);
    EXPECT_EQ(SpecialState(5), 1);
    // Two coins would pay for this node, so the refusal comes from the general level alone, 2
    // against row 3.
    Tap(RowPath(3) + "/Special");
    Tap(std::string(kTab) + "/PopupSpecialUpgrade/Body/ButtonUpgrade");
    EXPECT_EQ(GameDatas::AncientCoin(), 2);

    // Row 2's three nodes lift the general level to 3, and the special node on row 3 opens without
    // the tab being reopened.
    for (int node = 0; node < 3; ++node) Buy(2, node);
    ASSERT_EQ(GameDatas::GetLevelGeneralUpgrade(), 3);
    EXPECT_EQ(SpecialState(3), 0);
    Tap(RowPath(3) + "/Special");
    Tap(std::string(kTab) + "/PopupSpecialUpgrade/Body/ButtonUpgrade");
    EXPECT_EQ(GameDatas::AncientCoin(), 0);
    // The next special row is 5, while the upgrade itself takes the level of the row just bought,
    // 3. The bar follows the stored 5: (5 - 1) / 99.
    EXPECT_EQ(GameDatas::GetLevelSpecialUpgrade(), 5);
    EXPECT_EQ(ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::summonSpecialEnemy)->level(), 3);
    EXPECT_EQ(SpecialState(3), -1);
    EXPECT_EQ(SpecialState(5), 1);
    EXPECT_NEAR(engine::ui::Find(std::string(kTab) + "/Header/SpecialProgress")->GetComponent<engine::Slider>()->value(),
                4.0f / 99.0f, 1e-6);
}

TEST_F(UpgradeTreeTest, TheRedDotFollowsThePriceOfTheNextNode) {
    struct Case {
        const char* what;
        int level, node, gold, gem;
        bool dot;
    };
    const int gold = GoldPrice(1);
    // Each currency is tried at the exact price and one below it. The short gem case has 1000000
    // gold, so gold cannot stand in for gems. Levels 101 and 0 lie outside the tree's 1 to 100 and
    // give no dot, however rich the player is.
    for (const Case& c : {Case{"gold node, enough", 1, 0, gold, 0, true}, Case{"gold node, short", 1, 0, gold - 1, 0, false},
                          Case{"gem node, enough", 1, 2, 0, 50, true}, Case{"gem node, short", 1, 2, 1000000, 49, false},
                          Case{"the whole tree bought", 101, 0, 1000000, 1000000, false},
                          Case{"no level", 0, 0, 1000000, 1000000, false}}) {
        // Wiping the store keeps one case's levels and currencies from leaking into the next.
        SavePrefs::DeleteAll();
        GameDatas::SetLevelGeneralUpgrade(c.level);
        GameDatas::SetNodeGeneralUpgrade(c.node);
        GameDatas::SetGold(c.gold);
        GameDatas::SetGem(c.gem);
        // The tab is not opened: the notice has to be right while the player is still elsewhere in
        // the menu.
        OpenMenu();
        EXPECT_EQ(Tab().NoticeActivate(), c.dot) << c.what;
    }
}

TEST_F(UpgradeTreeTest, OpeningScrollsToTheGeneralLevel) {
    // Position 0 is the end with level 1 and 1 the end with level 100. Level 50 lands in the
    // middle, while levels near an end, such as 3 and 97, are held at that end.
    for (const auto& [level, position] : {std::pair{3, 0.0f}, {97, 1.0f}, {50, 0.5f}, {1, 0.0f}, {100, 1.0f}}) {
        GameDatas::SetLevelGeneralUpgrade(level);
        OpenTree();
        auto* scroll = engine::ui::Find(std::string(kTab) + "/Tree")->GetComponent<engine::ScrollRect>();
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), position, 1e-4) << level;
    }
}

}  // namespace
}  // namespace menutest
