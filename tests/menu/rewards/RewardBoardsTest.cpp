/*
 * Takes the reward and offer boards through their timers, limits and payouts: the video chain and
 * its reserve box, the daily gifts, the shop goods and the special offers. A test opens a board,
 * acts by tapping scene paths or by calling the component, and compares the saved data with what
 * the scene shows. Hours and days pass by moving the test clock, while rt.Step runs frames.
 * Several shown states follow the clock only after a Setup call, so the order is to move the
 * clock, call Setup, then look.
 */
#include "RewardFixture.h"

#include "core/tables/heroes/KanikaDatabase.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/adsreward/AdsRewardBoxReserve.h"
#include "menu/adsreward/AdsRewardReserveProcess.h"
#include "menu/adsreward/BoardAdsReward.h"
#include "menu/dailygift/BoardDailyGift.h"
#include "menu/offers/BoardRate.h"
#include "menu/offers/BoardSaleDrone.h"
#include "menu/offers/BoardSaleEquipment.h"
#include "menu/shop/GemShopItem.h"
#include "menu/shop/NormalChestShopItem.h"
#include "menu/shop/PopupChestEquipment.h"

namespace menutest {
namespace {

// Both prefixes end in a slash, so a child's path can be appended as it stands.
const std::string kChain = "Canvas/Boards/BoardAdsReward/Panel/";
const std::string kGift = "Canvas/Boards/BoardDailyGift/Panel/";

class RewardBoardsTest : public RewardFixture {
protected:
    // The menu scene must be loaded first, since the lookup is dereferenced at once.
    AdsRewardBoxReserve& Box() { return *engine::ui::Find(kChain + "BoxReserve")->GetComponent<AdsRewardBoxReserve>(); }
    // -1 watched, 0 to watch, 1 locked, for each step.
    std::vector<int> Steps() {
        std::vector<int> states;
        for (int i = 1; i <= 3; ++i) {
            const std::string step = kChain + "Chain/Step" + std::to_string(i) + "/";
            // The watched mark is tested before the button, and a step showing neither counts as
            // locked. A chain waiting for its next round therefore reads 1, 1, 1.
            states.push_back(Shown(step + "Watched") ? -1 : Shown(step + "ButtonWatch") ? 0 : 1);
        }
        return states;
    }
    // Gives the labels of the active days in child order. A week whose days are all hidden gives
    // an empty list, so front and back may be used only on a week still on show.
    std::vector<std::string> Days(const char* week) {
        std::vector<std::string> shown;
        for (engine::Transform* day : engine::ui::Find(kGift + "Weeks/" + week)->transform().children()) {
            if (day->gameObject().activeSelf()) shown.push_back(Text(kGift + "Weeks/" + week + "/" + day->gameObject().name + "/Day"));
        }
        return shown;
    }
};

TEST_F(RewardBoardsTest, TheVideoChainLocksAfterItsThirdStepAndTheBoxKeepsToItsMaxima) {
    UseAds();
    Open();
    OpenBoard("BoardAdsReward");
    auto& board = *engine::ui::Find("Canvas/Boards/BoardAdsReward")->GetComponent<BoardAdsReward>();
    // Set before the first video, and low enough for the box to be full in both after the second.
    Box().maxGold = 2000;
    Box().maxGem = 200;
    EXPECT_EQ(Steps(), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(board.NoticeActivate());
    // Running totals, not single payouts: the steps pay 300 gold, then 20 gems, then 600 gold and
    // 30 gems.
    const int paid[][2] = {{300, 0}, {300, 20}, {900, 50}};
    engine::DateTime expiry;
    for (int video = 0; video < 3; ++video) {
        Tap(kChain + "Chain/Step" + std::to_string(video + 1) + "/ButtonWatch");
        PlayVideo();
        EXPECT_EQ(GameDatas::Gold(), paid[video][0]) << video;
        EXPECT_EQ(GameDatas::Gem(), paid[video][1]) << video;
        if (video == 1) {
            EXPECT_EQ(AdsRewardBoxReserve::goldStore(), 2000);
            EXPECT_EQ(AdsRewardBoxReserve::gemStore(), 200);
            expiry = AdsRewardBoxReserve::timeTarget();
            EXPECT_EQ(expiry, Now().AddDays(2));
            // Time has to pass before the third video. Otherwise an expiry that was wrongly
            // restarted would equal the old one, and the check after the loop would prove nothing.
            clock.Advance(engine::TimeSpan::FromMinutes(10));
        }
    }
    EXPECT_EQ(AdsRewardBoxReserve::goldStore(), 2000);
    EXPECT_EQ(AdsRewardBoxReserve::timeTarget(), expiry) << "a full box keeps its expiry";
    EXPECT_EQ(Steps(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(GameDatas::timeAdsReward(), Now().AddHours(5));
    EXPECT_FALSE(board.NoticeActivate());
    EXPECT_EQ(Watched("board_video"), 3);
    // The extra hundredth of an hour is 36 seconds, which keeps the check off the exact boundary.
    clock.Advance(engine::TimeSpan::FromHours(5.01));
    EXPECT_TRUE(board.NoticeActivate());
    // The notice has already followed the clock by itself; the steps are compared after Setup has
    // brought them up to date.
    board.Setup();
    EXPECT_EQ(Steps(), (std::vector<int>{0, 1, 1}));

    // Taking the box empties it into the counters.
    rt.Step(120);
    Tap(kChain + "BoxReserve/ButtonClaim");
    // The videos' 900 gold plus the 2000 stored; for gems, 50 plus 200.
    EXPECT_EQ(GameDatas::Gold(), 2900);
    EXPECT_EQ(GameDatas::Gem(), 250);
    EXPECT_EQ(AdsRewardBoxReserve::goldStore(), 0);
    EXPECT_FALSE(Shown(kChain + "BoxReserve/ButtonClaim"));
}

TEST_F(RewardBoardsTest, TheBoxExpiresOnlyWhenFullInBoth) {
    Open();
    OpenBoard("BoardAdsReward");
    AdsRewardBoxReserve& box = Box();
    box.maxGold = 2000;
    box.maxGem = 200;
    // Far over the maximum of 2000, so the box is full in gold while it still holds no gems.
    box.AddGold(5000);
    EXPECT_EQ(AdsRewardBoxReserve::timeTarget(), engine::DateTime::MinValue) << "full in gold only";
    EXPECT_FALSE(Shown(kChain + "BoxReserve/Reset"));
    box.AddGem(200);
    EXPECT_TRUE(Shown(kChain + "BoxReserve/Reset"));
    clock.Advance(engine::TimeSpan::FromDays(2.01));
    // The clock is now about 14 minutes past the two days, and this call finds the box expired and
    // empties it.
    box.Setup();
    EXPECT_EQ(AdsRewardBoxReserve::goldStore(), 0);
    EXPECT_EQ(AdsRewardBoxReserve::gemStore(), 0);
    EXPECT_FALSE(Shown(kChain + "BoxReserve/ButtonClaim"));

    // A bar counts to its new value 50 a frame after a second's pause.
    auto& bar = *box.gold;
    // DisplayValue gives the bar its starting point of 0; SetValue then starts the count toward
    // 1000.
    bar.DisplayValue(0, 2000);
    bar.SetValue(1000, 2000);
    rt.Step(55);
    EXPECT_EQ(bar.oldValue, 0);
    // The pause must still hold after 55 frames. The test then waits for the first change instead
    // of relying on the exact frame on which it comes.
    ASSERT_TRUE(rt.StepUntil([&bar] { return bar.oldValue > 0; }, 20));
    const int first = bar.oldValue;
    EXPECT_EQ(first, 50);
    rt.Step(1);
    EXPECT_EQ(bar.oldValue - first, 50);
    // The way from 0 to 1000 takes 20 frames of 50 and two have run, so 30 more go past the end
    // and show that the count stops at its goal.
    rt.Step(30);
    EXPECT_EQ(bar.oldValue, 1000);
    EXPECT_FLOAT_EQ(bar.bar->value(), 0.5f);
}

TEST_F(RewardBoardsTest, TheDailyGiftGoesDayByDayAndWeekByWeek) {
    Zone("Europe/Paris");
    SetLocal(2025, 3, 29, 23, 59);
    Open();
    OpenBoard("BoardDailyGift");
    auto& board = *engine::ui::Find("Canvas/Boards/BoardDailyGift")->GetComponent<BoardDailyGift>();
    EXPECT_TRUE(Shown(kGift + "Weeks/Week1/Day1/Claimable"));
    EXPECT_FALSE(Shown(kGift + "Timer"));
    EXPECT_TRUE(board.NoticeActivate());
    Tap(kGift + "Weeks/Week1/Day1");
    // The saved number is the next day to claim, not the last one claimed.
    EXPECT_EQ(GameDatas::dayClaimDailyGift(), 2);
    EXPECT_TRUE(Shown(kGift + "Weeks/Week1/Day1/Received"));
    EXPECT_TRUE(Shown(kGift + "Timer"));
    EXPECT_FALSE(board.NoticeActivate());
    Tap(kGift + "Weeks/Week1/Day2");
    EXPECT_EQ(GameDatas::dayClaimDailyGift(), 2) << "not before midnight";
    // Barely a minute after the first claim, the next gift is due: the local calendar day decides,
    // not a span of 24 hours.
    SetLocal(2025, 3, 30, 0, 0, 1);
    EXPECT_TRUE(board.NoticeActivate());
    Tap(kGift + "Weeks/Week1/Day2");
    EXPECT_EQ(GameDatas::dayClaimDailyGift(), 3);

    // Skipped days cost nothing; a week ends on its seventh day.
    for (int day = 3; day <= 14; ++day) {
        // Before day 5 three days pass instead of one, and the gift claimed is still that of day
        // 5.
        clock.Advance(engine::TimeSpan::FromDays(day == 5 ? 3 : 1));
        const std::string week = day <= 7 ? "Week1" : "Week2";
        // The scene numbers days within their week: day 8 is Week2/Day1, as (8 - 1) % 7 + 1 is 1,
        // and day 14 is Week2/Day7.
        Tap(kGift + "Weeks/" + week + "/Day" + std::to_string((day - 1) % 7 + 1));
        // Asserted, because one missed claim would put all later days out of step.
        ASSERT_EQ(GameDatas::dayClaimDailyGift(), day + 1) << day;
        if (day == 7) {
            EXPECT_TRUE(Days("Week1").empty());
            EXPECT_EQ(Days("Week2").front(), "Day 8");
            EXPECT_EQ(Days("Week2").back(), "Day 14");
        }
    }
    // With day 14 claimed, Week2 stays on show and its labels move on by seven days.
    EXPECT_EQ(Days("Week2").front(), "Day 15");
    EXPECT_EQ(Days("Week2").back(), "Day 21");
}

TEST_F(RewardBoardsTest, ShopGoods) {
    Open();
    OpenBoard("BoardShop");
    // Weights 70/25/5.
    NormalChestShopItem& chest =
        *engine::ui::Find("Canvas/Boards/BoardShop/Scroll/Content/SectionChest/Goods/ChestNormal")->GetComponent<NormalChestShopItem>();
    chest.bonus = {{.rank = 2, .percentage = 70}, {.rank = 3, .percentage = 25}, {.rank = 4, .percentage = 5}};
    // Each rank takes as many draws from 0 to 99 as its weight: 0 to 69, 70 to 94 and 95 to 99.
    // The pairs are the first and last draw of each range.
    for (const auto& [draw, rank] : std::vector<std::pair<int, int>>{{0, 2}, {69, 2}, {70, 3}, {94, 3}, {95, 4}, {99, 4}}) {
        EXPECT_EQ(chest.RankOf(draw), rank) << draw;
    }
    // Despite its name this holds the 70/25/5 weights, to be put back after the two cases that
    // have no weight to draw from.
    const auto noWeights = chest.bonus;
    chest.bonus = {};
    EXPECT_EQ(chest.GetRankRandom(), 1);
    chest.bonus = {{.rank = 5, .percentage = 0}};
    // A total weight of zero gives rank 1, the same as an empty list, even though the only line
    // names rank 5.
    EXPECT_EQ(chest.GetRankRandom(), 1);
    chest.bonus = noWeights;

    // A shortage asks to go to the shop and gives nothing.
    GameDatas::SetGem(chest.priceX10 - 1);
    chest.BuyX10();
    rt.Step(1);
    EXPECT_TRUE(Shown("PopupCanvas/Popups/ConfirmPopup"));
    EXPECT_EQ(GameDatas::GetEquipments(EquipmentID::gun).size() + GameDatas::GetEquipments(EquipmentID::armor).size(), 0u);
    // Exactly the price is enough, which leaves a balance of 0; one gem less was refused above.
    GameDatas::SetGem(chest.priceX10);
    chest.BuyX10();
    rt.Step(1);
    EXPECT_EQ(GameDatas::Gem(), 0);
    // A piece may be a gun or an armor, so only the sum of both lists is fixed.
    EXPECT_EQ(GameDatas::GetEquipments(EquipmentID::gun).size() + GameDatas::GetEquipments(EquipmentID::armor).size(), 10u);
    auto* popup = engine::ui::Find("PopupCanvas/Popups/PopupChestEquipment")->GetComponent<PopupChestEquipment>();
    EXPECT_EQ(popup->equipments.size(), 10u);

    // The free chest: a video, then the gem button until five hours have passed.
    EXPECT_TRUE(chest.buttonOpenByAds->activeSelf());
    // Sets the waiting time without playing a video. The buttons swap with no Setup call here,
    // whereas the end of the wait is shown after Setup below.
    NormalChestShopItem::SetTimeGetAdsTarget(Now().AddHours(5));
    EXPECT_TRUE(chest.buttonOpenByGem->activeSelf());
    EXPECT_FALSE(chest.buttonOpenByAds->activeSelf());
    clock.Advance(engine::TimeSpan::FromHours(5.01));
    chest.Setup();
    EXPECT_TRUE(chest.buttonOpenByAds->activeSelf());

    // A pack of 500 while the doubled first take is on.
    GemShopItem& pack = *engine::ui::Find("Canvas/Boards/BoardShop/Scroll/Content/SectionGem/Goods/pack6")->GetComponent<GemShopItem>();
    pack.bonus = 500;
    pack.x2ValueEnabled = true;
    pack.Setup();
    EXPECT_EQ(engine::ui::TextOf("Canvas/Boards/BoardShop/Scroll/Content/SectionGem/Goods/pack6/Bonus").visible, "+500\n(+500)");
    EXPECT_TRUE(pack.saleObj->activeSelf());
    // The chest left 0 gems. The first take pays 500 twice and the second pays it once, so the
    // balance goes to 1000 and then 1500.
    for (const int expected : {1000, 1500}) {
        pack.Claim();
        EXPECT_EQ(GameDatas::Gem(), expected);
    }
    EXPECT_FALSE(pack.saleObj->activeSelf());
    EXPECT_EQ(engine::ui::TextOf("Canvas/Boards/BoardShop/Scroll/Content/SectionGem/Goods/pack6/Bonus").visible, "+500");
    pack.bonus = 12500;
    pack.Setup();
    EXPECT_EQ(engine::ui::TextOf("Canvas/Boards/BoardShop/Scroll/Content/SectionGem/Goods/pack6/Bonus").visible, "+12,500");
    // The label groups thousands, as seen above, and pads a single digit to two.
    pack.bonus = 5;
    pack.Setup();
    EXPECT_EQ(engine::ui::TextOf("Canvas/Boards/BoardShop/Scroll/Content/SectionGem/Goods/pack6/Bonus").visible, "+05");
}

TEST_F(RewardBoardsTest, Offers) {
    Open();
    // The drone offer moves to the first locked drone after the one on offer.
    auto& drone = *engine::ui::Find("Canvas/Boards/BoardSaleDrone")->GetComponent<BoardSaleDrone>();
    // Indexes 1 and 2 are used below.
    ASSERT_GE(drone.databases.size(), 3u);
    // The drone after the first is now owned, so the offer has to skip it and land on index 2.
    drone.databases[1]->Unlock();
    OpenBoard("BoardSaleDrone");
    EXPECT_EQ(drone.database(), drone.databases[2]);
    EXPECT_EQ(BoardSaleDrone::timeChangeDrone(), Now().AddHours(12));
    Board_UIs::Instance->CloseBoard("BoardSaleDrone");
    // Owning the drone on offer is a reason to move on, but the change made above holds for its
    // twelve hours.
    drone.databases[2]->Unlock();
    OpenBoard("BoardSaleDrone");
    EXPECT_EQ(drone.database(), drone.databases[2]) << "not before twelve hours";
    const std::vector<DroneDatabase*> kept = drone.databases;
    drone.databases.clear();
    drone.Setup();
    rt.Step(1);
    EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening("BoardSaleDrone")) << "an empty offer closes itself";
    drone.databases = kept;

    // Six pieces at level 1, topped by rank 5 or 6.
    auto& equipmentOffer = *engine::ui::Find("Canvas/Boards/BoardSaleEquipment")->GetComponent<BoardSaleEquipment>();
    // Rolls can differ, so the rule is checked on twenty of them; the claim below hands out the
    // pieces of the last.
    for (int roll = 0; roll < 20; ++roll) {
        equipmentOffer.GenerateEquipmentStruct();
        ASSERT_EQ(equipmentOffer.saleEquipmentStructs.size(), 6u);
        int top = 0;
        for (const auto& line : equipmentOffer.saleEquipmentStructs) top = std::max(top, line.rank);
        EXPECT_TRUE(top == 5 || top == 6) << top;
    }
    equipmentOffer.Claim();
    for (EquipmentID kind : {EquipmentID::gun, EquipmentID::armor}) {
        for (const std::string& id : GameDatas::GetEquipments(kind)) EXPECT_EQ(GameDatas::GetLevelEquipment(kind, id), 1);
    }
    EXPECT_EQ(GameDatas::GetEquipments(EquipmentID::gun).size() + GameDatas::GetEquipments(EquipmentID::armor).size(), 6u);

    // Kanika unlocked anywhere ends her offer.
    KanikaDatabase kanika;
    // This object is local to the test and not in the registry; unlocking it alone is enough to
    // end the offer.
    kanika.heroID = HeroID::hero8;
    kanika.Unlock();
    EXPECT_FALSE(GameDatas::IsActivateBoard(BoardID::saleHeroKanika));

    // The rate button asks again in ten days, whether the page opened or not.
    OpenBoard("BoardRate");
    Tap("Canvas/Boards/BoardRate/Panel/ButtonRate");
    EXPECT_EQ(GameDatas::GetTimePopBoard(BoardID::rate), Now().AddDays(10));
    EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening("BoardRate"));
}

}  // namespace
}  // namespace menutest
