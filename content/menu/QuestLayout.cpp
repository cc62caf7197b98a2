/*
 * Builds the quest board: a framed board with four tabs, one per quest type, and a bar of buttons
 * that switch between them. Each tab holds a scrolling list and a generator, which is given the
 * quest type, the row template and the list's content object as the rows' parent. The row is
 * registered as a template before the tabs fetch it. The board component collects tabs and buttons
 * in the same order, and a press selects a tab by its name. The daily tab starts visible and is
 * the only one with a timer.
 */
#include "content/menu/RewardLayout.h"
#include "content/menu/RewardWidgets.h"
#include "core/pools/ObjectPooled.h"
#include "core/rewards/RewardsList.h"
#include "engine/assets/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "menu/quests/BoardQuest.h"
#include "menu/quests/ButtonTab.h"
#include "menu/quests/QuestGenerator.h"
#include "menu/quests/QuestItem.h"
#include "menu/quests/QuestTimer.h"

using namespace engine;

namespace content::menu {
namespace {

GameObject& QuestRow() {
    GameObject& row = GameObject::Create("QuestItem", {.layer = kUiLayer, .rect = true});
    // The width matches the list: content of 960 less 10 of padding on both sides leaves 940.
    RectOf(row).SetSizeDelta({940, 230});
    Paint(row, colors::row, "menu_button");
    auto& item = row.AddComponent<QuestItem>();
    // A hidden tab keeps its rows: only its generator hands them back, so the next tab shown
    // cannot take them from under it.
    row.AddComponent<ObjectPooled>({.poolOnDisabled = false});
    GameObject& describe = Place("Describe", row, {0.0f, 1.0f}, {300, -50}, {560, 70});
    item.describeText = &Label(describe, "", 36, TextAnchor::MiddleLeft);
    item.progress = &Bar(row, "Bar", {0.0f, 0.0f}, {300, 60}, {560, 50}, colors::green);
    // The text takes the same rectangle as the bar and is created after it, so the numbers lie
    // over the fill.
    GameObject& progress = Place("Progress", row, {0.0f, 0.0f}, {300, 60}, {560, 50});
    item.progressText = &Label(progress, "0/0", 32);
    item.progressText->bold = true;
    GameObject& rewards = Place("Rewards", row, {0.0f, 0.5f}, {300, 10}, {560, 70});
    item.rewardList = &RewardRow(rewards);
    Button& claim = KeyedButton("ButtonClaim", row, {1.0f, 0.5f}, {-150, 0}, {240, 130}, "menu_claim", colors::green, 44);
    // The claim buttons use ParentCall because this row is a template. A lambda capturing this
    // item would keep calling the template's component, even from the buttons of a copied row.
    claim.gameObject().AddComponent<ParentCall<QuestItem, &QuestItem::Claim>>();
    item.buttonClaim = &claim.gameObject();
    // Both claim buttons occupy the same rectangle. The item receives both objects so that it can
    // show the one that applies.
    Button& ads = KeyedButton("ButtonClaimByAds", row, {1.0f, 0.5f}, {-150, 0}, {240, 130}, "menu_claim_video",
                              colors::orange, 40);
    ads.gameObject().AddComponent<ParentCall<QuestItem, &QuestItem::ClaimByAds>>();
    item.buttonClaimByAds = &ads.gameObject();
    return row;
}

struct TabSpec {
    QuestType type;
    const char* key;
};

}  // namespace

void BuildQuestBoard(GameObject& boards) {
    // The check lets the board be built again without registering the template twice. This has to
    // come before the loop, where each generator fetches the template.
    if (!Templates::Contains("QuestItem")) Templates::Register("QuestItem", []() -> GameObject& { return QuestRow(); });
    GameObject& panel = BoardFrame(boards, "BoardQuest", "menu_quests", {1020, 1640});
    // BoardFrame returns the centred panel, but the component belongs on the full-screen board
    // that gets opened and closed, which is the panel's parent.
    GameObject& boardObj = panel.transform().parent()->gameObject();
    auto& board = boardObj.AddComponent<BoardQuest>();

    GameObject& bar = Place("TabBar", panel, {0.5f, 1.0f}, {0, -185}, {960, 110});
    const TabSpec specs[] = {{QuestType::daily, "menu_quest_daily"},
                             {QuestType::battle, "menu_quest_battle"},
                             {QuestType::general, "menu_quest_general"},
                             {QuestType::heroes, "menu_quest_heroes"}};
    float x = -360;
    for (const TabSpec& spec : specs) {
        // One string names the tab object and is also what its button passes to SelectTab, so the
        // two must stay equal.
        const std::string name = ToName(spec.type);
        GameObject& tab = Stretch(name, panel, 20, 20, 20, 260, spec.type == QuestType::daily);
        Paint(tab, colors::panelDark, "panel").raycastTarget = false;
        // The daily list starts 90 lower to clear the timer, which is centred 45 below the top
        // with a height of 80 and so spans 5 to 85.
        GameObject& list = Stretch("List", tab, 0, 0, 0, spec.type == QuestType::daily ? 90 : 0);
        list.AddComponent<RectMask2D>();
        // The image is invisible but, unlike the tab's background, keeps its raycast target, so a
        // drag that starts between rows can still reach the scroll view.
        Paint(list, Color::clear, "square");
        auto& scroll = list.AddComponent<ScrollRect>();
        scroll.horizontal = false;
        GameObject& content = Place("Content", list, {0.5f, 1.0f}, {0, 0}, {960, 1300});
        // With the pivot at the top, the content grows downwards as the fitter below replaces the
        // initial height of 1300. Five rows need 5 * 230 + 4 * 16 + 32 = 1246.
        RectOf(content).SetPivot({0.5f, 1.0f});
        auto& rows = content.AddComponent<VerticalLayoutGroup>();
        rows.spacing = 16;
        rows.padding = {10, 10, 16, 16};
        rows.childAlignment = TextAnchor::UpperCenter;
        content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = &RectOf(content);
        auto& generator = tab.AddComponent<QuestGenerator>();
        generator.questType = spec.type;
        generator.questItemSource = Templates::Get("QuestItem");
        generator.questParent = &content.transform();
        board.tabs.emplace_back(tab);
        if (spec.type == QuestType::daily) {
            GameObject& timer = Place("Timer", tab, {0.5f, 1.0f}, {0, -45}, {900, 80});
            Label(timer, "", 40, TextAnchor::MiddleCenter, colors::gold);
            timer.AddComponent<QuestTimer>();
        }

        // The four buttons are centred at -360, -120, 120 and 360. At 230 wide and 240 apart they
        // leave gaps of 10 and fit the bar's 960.
        GameObject& button = Place("ButtonTab" + name, bar, {0.5f, 0.5f}, {x, 0}, {230, 100});
        x += 240;
        // The starting sprite has to agree with the tab made active above: daily gets the first of
        // the two sprites listed below, the others get the second.
        Paint(button, Color::white, spec.type == QuestType::daily ? "menu_plus" : "menu_plus_off");
        auto& look = button.AddComponent<ButtonTab>();
        look.sprites = {"menu_plus", "menu_plus_off"};
        KeyedCaption(button, spec.key, 38).bold = true;
        // The name is captured by value because the string belongs to this pass of the loop, while
        // the board is captured by reference and outlives it.
        button.AddComponent<Button>().onClick.AddListener(board, [&board, name] { board.SelectTab(name); });
        board.buttonTabs.emplace_back(look);
    }
}

}  // namespace content::menu
