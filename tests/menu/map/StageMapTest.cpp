/*
 * Checks the stage map: locks, the barriers between zones, the path dots and what a tap on a stage
 * opens. Progress is written to the save first, as the current stage, the stars per stage and the
 * claimed zones, and the map is opened afterwards. A zone holds five stages, and the next one
 * stays locked until its barrier has enough stars and is tapped to claim it. Claiming grants the
 * gifts and makes the waiting stage current.
 */
#include "../support/MenuFixture.h"

#include "core/rewards/ZoneReward.h"
#include "core/tables/TableAssets.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/map/SelectStage.h"
#include "menu/map/StageItem.h"
#include "menu/map/ZoneBarrier.h"

namespace menutest {
namespace {

constexpr const char* kContent = "Canvas/Tabs/TabMap/Map/Content/";

class StageMapTest : public MenuFixture {
protected:
    // Runs two more steps after the tab switch before a test reads the map.
    void OpenMap() {
        OpenMenu();
        Tap("Canvas/MenuBar/ButtonMap");
        rt.Step(2);
    }
    std::string Stage(int s) { return std::string(kContent) + "Stage" + std::to_string(s); }
    std::vector<ZoneBarrier*> Barriers() {
        return engine::ui::Find(std::string(kContent) + "Barriers")->GetComponentsInChildren<ZoneBarrier>(true);
    }
    // Stars per stage from stage 1.
    static void Stars(std::initializer_list<int> stars) {
        int stage = 1;
        for (int n : stars) GameDatas::SetStarStage(stage++, n);
    }
};

TEST_F(StageMapTest, ThirtyStageItemsGetFiveBarriersBetweenTheZones) {
    OpenMap();
    ASSERT_EQ(SelectStage::Instance->GetCountStage(), 30);
    const std::vector<ZoneBarrier*> barriers = Barriers();
    ASSERT_EQ(barriers.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        // The first barrier guards zone 2, so index k belongs to zone k + 2. For k = 0 it lies
        // between stages 5 and 6, for k = 4 between 25 and 26.
        EXPECT_EQ(barriers[static_cast<std::size_t>(k)]->zone, k + 2);
        // Between the last stage of one zone and the first of the next.
        const float y = barriers[static_cast<std::size_t>(k)]->transform().position().y;
        // Later stages lie higher on the map, so the barrier's y must fall between its two
        // neighbours.
        EXPECT_GT(y, SelectStage::Instance->GetStageItem(5 * (k + 1))->transform().position().y);
        EXPECT_LT(y, SelectStage::Instance->GetStageItem(5 * (k + 1) + 1)->transform().position().y);
    }
}

TEST_F(StageMapTest, ANewPlayerSeesStageOneCurrentAndTheRestLocked) {
    OpenMap();
    EXPECT_TRUE(Shown(Stage(1) + "/Current"));
    EXPECT_FALSE(Shown(Stage(1) + "/Stars"));
    EXPECT_FALSE(Shown(Stage(1) + "/Path/Dot1"));
    for (int s : {2, 6, 30}) EXPECT_TRUE(Shown(Stage(s) + "/Lock")) << s;
    // A tap on a locked stage must not open the level board.
    Tap(Stage(2));
    EXPECT_TRUE(engine::ui::OpenBoards("Canvas/Boards").empty());
}

TEST_F(StageMapTest, EightStarsKeepStageSixLockedAndThePopupAsksForNine) {
    GameDatas::SetStageCurrent(6);
    // 2 + 2 + 2 + 1 + 1 = 8 stars, one short of the nine that zone 2 asks for. Stage 6 stays
    // locked although it is the stored current stage.
    Stars({2, 2, 2, 1, 1});
    OpenMap();
    EXPECT_TRUE(Shown(Stage(6) + "/Lock"));
    EXPECT_FALSE(Shown(Stage(6) + "/Current"));
    ZoneBarrier& barrier = *Barriers().front();
    EXPECT_FALSE(barrier.unlocked);
    EXPECT_NE(barrier.starRequireText->text().find('9'), std::string::npos);

    Tap(std::string(kContent) + "Barriers/ZoneBarrier");
    ASSERT_TRUE(Shown("PopupCanvas/Popups/PopupZoneBarrier"));
    // The raw text is read because the expected piece includes the size tag around the 9.
    const std::string describe = engine::ui::TextOf("PopupCanvas/Popups/PopupZoneBarrier/Panel/Describe").raw;
    EXPECT_NE(describe.find("8/<size=120%>9</size>"), std::string::npos) << describe;
    EXPECT_FALSE(GameDatas::ClaimedZone(2));

    // Go leads to the first stage that can still win stars, stage 1, and closes the popup.
    Tap("PopupCanvas/Popups/PopupZoneBarrier/Panel/ButtonGo");
    EXPECT_FALSE(Shown("PopupCanvas/Popups/PopupZoneBarrier"));
    auto* scroll = engine::ui::Find("Canvas/Tabs/TabMap/Map")->GetComponent<engine::ScrollRect>();
    // Position 0 is the bottom of the scroll range, where stage 1 lies. It has 2 of 3 stars, so it
    // is the first with one left to win.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.05f);
}

TEST_F(StageMapTest, NineStarsLetTheBarrierGrantItsGiftsAndOpenStageSix) {
    GameDatas::SetStageCurrent(6);
    // One star more than in the test before: 2 + 2 + 2 + 2 + 1 = 9, which is just enough.
    Stars({2, 2, 2, 2, 1});
    OpenMap();
    ZoneBarrier& barrier = *Barriers().front();
    ASSERT_TRUE(barrier.unlocked);
    EXPECT_TRUE(Shown(std::string(kContent) + "Barriers/ZoneBarrier/Claimable"));
    ASSERT_NE(barrier.reward, nullptr);
    int gems = 0;
    // Adds up only the gem gifts of zone 2, since the balance below counts gems alone.
    for (const auto& gift : barrier.reward->GetGifts(2)) {
        if (dynamic_cast<GemGift*>(gift.get())) gems += gift->count;
    }
    // With no gems among the gifts, the balance check below would pass even if nothing were
    // granted.
    ASSERT_GT(gems, 0);

    Tap(std::string(kContent) + "Barriers/ZoneBarrier");
    EXPECT_EQ(GameDatas::Gem(), gems);
    // Reads the save key itself, so renaming the key would fail here.
    EXPECT_EQ(SavePrefs::GetInt("ClaimedZone2", 0), 1);
    EXPECT_TRUE(Shown("PopupCanvas/Popups/PopupChestReward"));
    EXPECT_FALSE(Shown(std::string(kContent) + "Barriers/ZoneBarrier"));
    EXPECT_FALSE(Shown(Stage(6) + "/Lock"));
    EXPECT_TRUE(Shown(Stage(6) + "/Current"));
    Tap(Stage(6));
    EXPECT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardSelectLevel"});
}

TEST_F(StageMapTest, GoWithNowhereToGoClosesThePopupAndLeavesTheMap) {
    // Stored stars that disagree with the zone rule: every stage up to the current one is won
    // outright, yet the zone stays shut because the stars counted stop at the stage tables.
    maps.resize(2);
    GameDatas::SetStageCurrent(6);
    // With two stage tables only 3 + 3 = 6 stars count, below the nine needed, and no stage up to
    // the current one has a star left to win.
    Stars({3, 3, 3, 3, 3, 3});
    OpenMap();
    auto* scroll = engine::ui::Find("Canvas/Tabs/TabMap/Map")->GetComponent<engine::ScrollRect>();
    const float before = scroll->verticalNormalizedPosition();
    Tap(std::string(kContent) + "Barriers/ZoneBarrier");
    ASSERT_TRUE(Shown("PopupCanvas/Popups/PopupZoneBarrier"));
    Tap("PopupCanvas/Popups/PopupZoneBarrier/Panel/ButtonGo");
    EXPECT_FALSE(Shown("PopupCanvas/Popups/PopupZoneBarrier"));
    // Exact equality is meant: Go must not move the scroll position at all.
    EXPECT_EQ(scroll->verticalNormalizedPosition(), before);
}

TEST_F(StageMapTest, TheStageJustPassedDrawsItsPathDotByDot) {
    GameDatas::SetStageCurrent(3);
    // Opens the map by hand because OpenMap would run two extra steps, and the dots are counted
    // from the moment the tab shows.
    OpenMenu();
    Tap("Canvas/MenuBar/ButtonMap");
    // Stage 1 is older: its dots are there at once. Stage 2 was just passed: one more each 0.1 s.
    EXPECT_TRUE(Shown(Stage(1) + "/Path/Dot4"));
    auto shownDots = [this] {
        int n = 0;
        for (int k = 1; k <= 4; ++k) n += Shown(Stage(2) + "/Path/Dot" + std::to_string(k)) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownDots(), 1);
    // Six steps cover 0.1 s and add one dot; the twelve after them add the last two.
    rt.Step(6);
    EXPECT_EQ(shownDots(), 2);
    rt.Step(12);
    EXPECT_EQ(shownDots(), 4);
    EXPECT_FALSE(Shown(Stage(3) + "/Path/Dot1"));
}

TEST_F(StageMapTest, StagesFromTenOnAreComingSoon) {
    GameDatas::SetStageCurrent(11);
    // Zone 3 starts at stage 11, so claiming zones 2 and 3 rules out a barrier as the reason
    // stages 10 and 11 stay shut.
    for (int zone = 2; zone <= 3; ++zone) GameDatas::ClaimZone(zone);
    OpenMap();
    // The offers this stage pops stay as they are: the stage opens no board of its own.
    const std::vector<std::string> popped = engine::ui::OpenBoards("Canvas/Boards");
    Tap(Stage(10));
    EXPECT_EQ(engine::ui::OpenBoards("Canvas/Boards"), popped);
    EXPECT_TRUE(Shown("PopupCanvas/Popups/Description"));
    EXPECT_EQ(Text("PopupCanvas/Popups/Description/Bubble/Label"), "Comming soon!\nThank you for wating!");
    EXPECT_TRUE(Shown(Stage(11) + "/Lock"));
}

}  // namespace
}  // namespace menutest
