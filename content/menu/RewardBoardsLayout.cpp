/*
 * Builds two reward boards from their tables: a chain of video steps with a reserve box, and a
 * calendar of daily gifts. Each builder loads its table, makes a board frame, then creates one
 * step or day cell per record and hands the cell's component its gifts, texts and state objects.
 * GiftsCaption turns a gift list into a line of text for both. In the video board the box is built
 * before the steps, which point at its bars, and the steps' nodes are linked once all of them
 * exist. A table that fails to load leaves the frame without steps or days.
 */
#include <string>

#include "battle/projectiles/Line.h"
#include "content/menu/MenuBindings.h"
#include "content/menu/RewardLayout.h"
#include "content/menu/RewardTables.h"
#include "content/menu/RewardWidgets.h"
#include "core/rewards/RewardsList.h"
#include "core/rewards/GemGift.h"
#include "core/rewards/GoldGift.h"
#include "core/tables/TableAssets.h"
#include "core/time/CountDown.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutGroup.h"
#include "menu/adsreward/AdsRewardBoxReserve.h"
#include "menu/adsreward/AdsRewardItem.h"
#include "menu/adsreward/AdsRewardNode.h"
#include "menu/adsreward/AdsRewardReserveProcess.h"
#include "menu/adsreward/BoardAdsReward.h"
#include "menu/dailygift/BoardDailyGift.h"
#include "menu/dailygift/DailyGiftItem.h"

using namespace engine;

namespace content::menu {

namespace {

// "GiftCell_Equipment" -> "Equipment".
std::string CellKind(const std::string& cell) {
    // The cut is at the first underscore, so later ones stay in the result. A name without an
    // underscore is returned whole.
    const auto at = cell.find('_');
    return at == std::string::npos ? cell : cell.substr(at + 1);
}

}  // namespace

// What a list of gift packs gives, in icons and numbers: the reward rows show the cells, this
// says it in words a player reads at a glance.
std::string GiftsCaption(const std::vector<GiftPack>& packs) {
    std::string text;
    for (const GiftPack& pack : packs) {
        // A pack without a gift is skipped before the separator is added, so it leaves no stray
        // gap between its neighbours.
        if (!pack.gift) continue;
        if (!text.empty()) text += "  ";
        // The gift's type picks the wording: gold and gems become a grouped number with an icon,
        // and other gifts become a kind and a count. Two packs of a gift whose source is
        // GiftCell_Equipment, with counts 300 for gold and 2 for the equipment, read as 300 with
        // the gold icon, then Equipment x2.
        if (dynamic_cast<const GoldGift*>(pack.gift)) text += Format("{0:0,0} <sprite name=gold_icon>", pack.count);
        else if (dynamic_cast<const GemGift*>(pack.gift)) text += Format("{0:0,0} <sprite name=gem_icon>", pack.count);
        else text += Format("{0} x{1}", CellKind(pack.gift->source.name()), pack.count);
    }
    return text;
}

namespace {

AdsRewardReserveProcess& ReserveBar(GameObject& box, const char* name, float y, const char* icon, const Color& fill) {
    // The line is shifted 40 to the right to make room for the icon, which hangs off its left end.
    // In the 940 wide box the line starts at 160 and the icon spans 70 to 150.
    GameObject& line = Place(name, box, {0.5f, 1.0f}, {40, y}, {700, 80});
    GameObject& picture = Place("Icon", line, {0.0f, 0.5f}, {-50, 0}, {80, 80});
    Paint(picture, Color::white, icon).raycastTarget = false;
    auto& process = line.AddComponent<AdsRewardReserveProcess>();
    process.bar = &Bar(line, "Bar", {0.5f, 0.5f}, {0, 0}, {700, 70}, fill);
    // The count covers the bar's rectangle and is created after it, so the text lies over the
    // fill.
    GameObject& count = Place("Count", line, {0.5f, 0.5f}, {0, 0}, {700, 70});
    process.countText = &Label(count, "0/0", 40);
    process.countText->bold = true;
    return process;
}

}  // namespace

void BuildAdsRewardBoard(GameObject& boards) {
    // The pointer may be null. The frame, box and caption are built regardless, and the table is
    // read only behind a check or inside the loop, which then has no steps to run.
    const AdsRewardChainTable* table = TableAssets::Load<AdsRewardChainTable>("menu/AdsRewardChain");
    GameObject& panel = BoardFrame(boards, "BoardAdsReward", "menu_ads_reward", {1020, 1640});
    auto& board = panel.transform().parent()->gameObject().AddComponent<BoardAdsReward>();
    GameObject& reset = Place("TimeReset", panel, {0.5f, 1.0f}, {0, -170}, {900, 80});
    board.timeResetText = &Label(reset, "", 44, TextAnchor::MiddleCenter, colors::gold);

    // The box first: the steps fly their drops to its bars.
    GameObject& box = Place("BoxReserve", panel, {0.5f, 0.0f}, {0, 300}, {940, 480});
    Paint(box, colors::panelDark, "panel");
    GameObject& boxTitle = Place("Title", box, {0.5f, 1.0f}, {0, -50}, {800, 70});
    KeyedCaption(boxTitle, "menu_box_reserve", 42, TextAnchor::MiddleCenter, colors::gold).bold = true;
    auto& reserve = box.AddComponent<AdsRewardBoxReserve>();
    reserve.gold = &ReserveBar(box, "Gold", -140, "gold_icon", colors::gold);
    reserve.gem = &ReserveBar(box, "Gem", -240, "gem_icon", colors::blue);
    // This object starts inactive and carries its own text, so switching it on or off shows or
    // hides the reset time as one piece.
    GameObject& full = Place("Reset", box, {0.5f, 0.0f}, {-180, 70}, {520, 70}, false);
    reserve.resetObj = &full;
    reserve.timeResetText = &Label(full, "", 34, TextAnchor::MiddleCenter, colors::orange);
    Button& take = KeyedButton("ButtonClaim", box, {1.0f, 0.0f}, {-150, 70}, {240, 110}, "menu_claim", colors::green, 44);
    take.gameObject().AddComponent<ParentCall<AdsRewardBoxReserve, &AdsRewardBoxReserve::Claim>>();
    reserve.buttonClaim = &take.gameObject();
    // Without a table the component keeps whatever maxima it starts with.
    if (table) {
        reserve.maxGold = table->maxGold;
        reserve.maxGem = table->maxGem;
    }

    GameObject& chain = Place("Chain", panel, {0.5f, 1.0f}, {0, -560}, {940, 700});
    // The steps count their place among the chain's children from 0, so the chain's own caption
    // stands first and the steps read 1, 2, 3.
    GameObject& caption = Place("Caption", chain, {0.5f, 1.0f}, {0, -30}, {900, 60});
    KeyedCaption(caption, "menu_ads_reward_describe", 34);
    const std::size_t steps = table ? table->steps.size() : 0;
    std::vector<AdsRewardNode*> nodes;
    for (std::size_t i = 0; i < steps; ++i) {
        // Steps are centred at -130, -330 and -530, and with a height of 170 they leave 30 between
        // them. The third ends at -615, inside the chain's 700. A fourth would be centred at -730,
        // below it.
        const float y = -130.0f - 200.0f * static_cast<float>(i);
        GameObject& stepObj = Place("Step" + std::to_string(i + 1), chain, {0.5f, 1.0f}, {0, y}, {900, 170});
        Paint(stepObj, colors::row, "menu_button");
        auto& step = stepObj.AddComponent<AdsRewardItem>();
        step.giftPacks = table->steps[i].giftPacks;
        step.boxReserve = &reserve;
        // The targets are the transforms of the whole bar lines, read through the pointers set on
        // the box above, so those have to be filled before the first step is made.
        step.goldStore = &reserve.gold->transform();
        step.gemStore = &reserve.gem->transform();

        GameObject& nodeObj = Place("Node", stepObj, {0.0f, 0.5f}, {80, 0}, {110, 110});
        auto& node = nodeObj.AddComponent<AdsRewardNode>();
        GameObject& normal = Stretch("Normal", nodeObj);
        Paint(normal, colors::blue, "menu_circle").raycastTarget = false;
        node.normalObj = &normal;
        // The link starts inactive and only 1 high. The node holds it together with the pointer to
        // the next node, which is set after the loop.
        GameObject& link = Place("Line", nodeObj, {0.5f, 0.5f}, {0, 0}, {14, 1}, false);
        Paint(link, colors::green, "square").raycastTarget = false;
        node.line = &link.AddComponent<Line>();
        nodes.push_back(&node);

        GameObject& order = Place("Order", nodeObj, {0.5f, 0.5f}, {0, 0}, {100, 100});
        step.orderText = &Label(order, "", 52);
        step.orderText->bold = true;
        GameObject& gives = Place("Gives", stepObj, {0.0f, 0.5f}, {370, 30}, {420, 70});
        // The caption is read from the component, so the gifts must be assigned to the step before
        // this line.
        Label(gives, GiftsCaption(step.giftPacks), 40, TextAnchor::MiddleLeft).bold = true;
        GameObject& rewards = Place("Rewards", stepObj, {0.0f, 0.5f}, {370, -40}, {420, 60});
        step.rewardsList = &RewardRow(rewards);
        // The watch button, the tick and the lock share one spot on the right. The tick and the
        // lock start inactive, and the step gets all three objects so it can switch between them.
        Button& watch = KeyedButton("ButtonWatch", stepObj, {1.0f, 0.5f}, {-140, 0}, {230, 120}, "watch_video",
                                    colors::orange, 40);
        watch.gameObject().AddComponent<ParentCall<AdsRewardItem, &AdsRewardItem::WatchVideo>>();
        step.buttonWatch = &watch.gameObject();
        GameObject& watched = Place("Watched", stepObj, {1.0f, 0.5f}, {-140, 0}, {100, 100}, false);
        Paint(watched, Color::white, "menu_tick").raycastTarget = false;
        step.watchedObj = &watched;
        GameObject& lock = Place("Lock", stepObj, {1.0f, 0.5f}, {-140, 0}, {90, 90}, false);
        Paint(lock, Color::white, "icon_lock").raycastTarget = false;
        step.lockObj = &lock;
    }
    // Linking waits until now because a node's successor does not exist while the node is being
    // made. Three nodes give 0 to 1 and 1 to 2, and the last keeps no successor set here. Writing
    // the test as i + 1 < size avoids the unsigned wrap that size - 1 would give for an empty
    // list.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) nodes[i]->next = &nodes[i + 1]->transform();
}

void BuildDailyGiftBoard(GameObject& boards) {
    const DailyGiftTable* table = TableAssets::Load<DailyGiftTable>("menu/DailyGift");
    GameObject& panel = BoardFrame(boards, "BoardDailyGift", "menu_daily_gift", {1020, 1500});
    auto& board = panel.transform().parent()->gameObject().AddComponent<BoardDailyGift>();
    // The countdown and its text sit on one object that starts inactive, so the board can show or
    // hide them together.
    GameObject& timer = Place("Timer", panel, {0.5f, 0.0f}, {0, 90}, {900, 80}, false);
    board.timer = &timer.AddComponent<CountDown>();
    board.timeText = &Label(timer, "", 42, TextAnchor::MiddleCenter, colors::gold);

    GameObject& weeks = Stretch("Weeks", panel, 30, 160, 30, 150);
    const std::size_t count = table ? table->weeks.size() : 0;
    // A missing table and a table with an empty list both end up here as a count of zero. The
    // board is still created, just without day cells.
    if (count == 0) LogError("BuildDailyGiftBoard: no weeks of daily gifts");
    for (std::size_t w = 0; w < count; ++w) {
        // Every week stretches over the same area, so two weeks shown at once would overlap.
        GameObject& week = Stretch("Week" + std::to_string(w + 1), weeks);
        auto& grid = week.AddComponent<GridLayoutGroup>();
        // Three columns take 3 * 300 + 2 * 20 = 940 of the 960 left by the side margins. Seven
        // days make three rows, 3 * 360 + 2 * 24 + 20 = 1148 with padding, within the 1190 left in
        // height. A tenth day would overflow it.
        grid.cellSize = {300, 360};
        grid.spacing = {20, 24};
        grid.padding = {0, 0, 10, 10};
        grid.childAlignment = TextAnchor::UpperCenter;
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 3;
        for (std::size_t d = 0; d < table->weeks[w].size(); ++d) {
            GameObject& cell = Node("Day" + std::to_string(d + 1), week, {300, 360});
            Paint(cell, colors::row, "menu_button");
            auto& item = cell.AddComponent<DailyGiftItem>();
            item.giftPacks = table->weeks[w][d].giftPacks;
            // Negative margins push the frame 8 beyond the cell on each side. Two framed
            // neighbours still keep 4 of the 20 gap between columns and 8 of the 24 between rows.
            GameObject& claimable = Stretch("Claimable", cell, -8, -8, -8, -8, false);
            Paint(claimable, colors::green, "menu_frame").raycastTarget = false;
            item.claimableObj = &claimable;
            GameObject& day = Place("Day", cell, {0.5f, 1.0f}, {0, -45}, {280, 60});
            item.dayText = &Label(day, "", 40, TextAnchor::MiddleCenter, colors::gold);
            item.dayText->bold = true;
            GameObject& gives = Place("Gives", cell, {0.5f, 0.5f}, {0, 10}, {280, 120});
            Label(gives, GiftsCaption(item.giftPacks), 38).bold = true;
            GameObject& rewards = Place("Rewards", cell, {0.5f, 0.0f}, {0, 70}, {280, 60});
            item.rewardsList = &RewardRow(rewards);
            // The tick is created after the texts and rewards so that it lies over them once
            // shown.
            GameObject& received = Place("Received", cell, {0.5f, 0.5f}, {0, 0}, {140, 140}, false);
            Paint(received, Color::white, "menu_tick").raycastTarget = false;
            item.receivedObj = &received;
            // The Button goes on before the component that calls Select. A helper that looks for
            // its button on waking, as ParentCall does, would find none in the opposite order.
            cell.AddComponent<Button>();
            cell.AddComponent<ButtonCall<DailyGiftItem, &DailyGiftItem::Select>>();
        }
    }
}

}  // namespace content::menu
