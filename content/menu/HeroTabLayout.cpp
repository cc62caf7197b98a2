/*
 * Builds the widget trees of the home, ranking and hero tabs and of the hero detail board. A
 * builder takes a parent, hangs a root object under it, attaches the screen's component, then
 * makes the visible children and stores pointers to the ones the component has to change later.
 * Clicks are bound to component methods, so placement is settled here and behaviour stays in the
 * components. BuildHeroTab passes its page bar on to BuildHeroTabPages for the further pages, and
 * BuildHeroBoard calls Skills once the board component exists, because Skills writes its rows into
 * that component.
 */
#include <string>

#include "content/menu/MenuLayout.h"
#include "content/menu/MenuBindings.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/UpgradeMenuLayout.h"
#include "core/ui/Board_UIs.h"
#include "engine/assets/Templates.h"
#include "engine/object/FindObjects.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "core/visual/ImageUI.h"
#include "core/visual/ObjectRenderer.h"
#include "menu/heroes/BoardHeroInfomation.h"
#include "menu/heroes/HeroInventory.h"
#include "menu/heroes/HeroMenuButtonTab.h"
#include "menu/heroes/HeroPropertyItem.h"
#include "menu/heroes/TabHeroMenu.h"
#include "menu/heroes/TabHeroes.h"
#include "menu/shell/GameMenu_Controller.h"
#include "menu/shell/TabHome.h"
#include "menu/shell/TabRanking.h"

using namespace engine;

namespace content::menu {
namespace {

// An icon and a value on one line.
Text& StatLine(const std::string& name, GameObject& parent, Vector2 offset, const std::string& icon) {
    // The icon is 70 wide and centred 40 from the left edge, so it ends at 75; the value starts at
    // 90, which leaves a gap of 15. The returned Text is the value alone, so callers can change
    // the number without touching the icon.
    GameObject& line = Place(name, parent, {0.5f, 1.0f}, offset, {360, 80});
    GameObject& picture = Place("Icon", line, {0.0f, 0.5f}, {40, 0}, {70, 70});
    Paint(picture, Color::white, icon).raycastTarget = false;
    GameObject& value = Stretch("Value", line, 90, 0, 0, 0);
    return Label(value, "0", 44, TextAnchor::MiddleLeft);
}

// Makes one row per skill tree and ties it to the board both ways: the board gets a pointer to the
// row's HeroPropertyItem, and the item gets pointers to the widgets inside its row. The board
// component must already exist when this runs.
void Skills(BoardHeroInfomation& board, GameObject& panel) {
    const struct {
        const char* name;
        const char* key;
        // A pointer to a member of the board, so the loop can fill a different field for each tree
        // without a branch. Name, caption key and field belong together on one table line.
        Ref<HeroPropertyItem> BoardHeroInfomation::*row;
    } trees[] = {
        {"TreeDamage", "menu_tree_damage", &BoardHeroInfomation::damageProperty},
        {"TreeHealth", "menu_tree_health", &BoardHeroInfomation::hpProperty},
        {"TreeSkill", "menu_tree_skill", &BoardHeroInfomation::skillProperty},
    };
    // The count is written by hand and must match the table above; a larger number would read past
    // its end.
    for (int i = 0; i < 3; ++i) {
        // The rows are centred at -760, -950 and -1140 below the panel's top. A step of 190 with
        // rows 170 tall leaves 20 between them.
        GameObject& row = Place(trees[i].name, panel, {0.5f, 1.0f}, {0, -760.0f - 190.0f * i}, {980, 170});
        Paint(row, colors::row, "menu_button");
        auto& item = row.AddComponent<HeroPropertyItem>();
        // For i = 0 this sets board.damageProperty, for 1 hpProperty and for 2 skillProperty.
        board.*(trees[i].row) = &item;
        GameObject& icon = Place("Icon", row, {0.0f, 0.5f}, {70, 10}, {90, 90});
        // The three rows start with the same picture; the pointer kept in the item is what lets a
        // row show another one later.
        item.icon = &Paint(icon, Color::white, "icon_damage");
        item.icon->raycastTarget = false;
        GameObject& name = Place("Name", row, {0.0f, 0.5f}, {270, 48}, {260, 50});
        KeyedCaption(name, trees[i].key, 34, TextAnchor::MiddleLeft);
        GameObject& level = Place("Level", row, {0.0f, 0.5f}, {70, -56}, {120, 40});
        item.levelText = &Label(level, "Lv.1", 30);
        // The empty slots: ten of 46 with nine gaps of 10 take 550, which fits the 560 width.
        GameObject& nodes = Place("Nodes", row, {0.0f, 0.5f}, {430, -20}, {560, 50});
        auto& layout = nodes.AddComponent<HorizontalLayoutGroup>();
        layout.spacing = 10;
        for (int k = 0; k < 10; ++k) {
            GameObject& slot = Node("Slot" + std::to_string(k + 1), nodes, {46, 46});
            Paint(slot, Color::white, "menu_node_slot").raycastTarget = false;
        }
        // The lit dots have a parent of their own with the same anchor, offset, size and spacing
        // as the slots, so dot k lies over slot k. Change one of the two groups and the other must
        // change with it.
        GameObject& lit = Place("Lit", row, {0.0f, 0.5f}, {430, -20}, {560, 50});
        auto& litLayout = lit.AddComponent<HorizontalLayoutGroup>();
        litLayout.spacing = 10;
        // Dots may be shown in part, and forced expansion would spread the few active ones over
        // the whole width. Without it, three dots stay packed over the first three slots.
        litLayout.childForceExpandWidth = false;
        for (int k = 0; k < 10; ++k) {
            GameObject& dot = Node("Node" + std::to_string(k + 1), lit, {46, 46}, false);
            Paint(dot, Color::white, "menu_node").raycastTarget = false;
        }
        // The item is given the parent of the dots, not the dots one by one, so the children of
        // Lit must stay dots and nothing else, in the order Node1 to Node10.
        item.node = &lit.transform();
        GameObject& info = Place("ButtonInfo", row, {1.0f, 0.5f}, {-200, 0}, {80, 80});
        Paint(info, colors::blue, "menu_circle");
        Caption(info, "i", 44).bold = true;
        // Capturing by reference is fine after this function returns, because item refers to a
        // component held by the row object and not to a local copy. The same holds for the other
        // listeners that capture a component.
        info.AddComponent<Button>().onClick.AddListener(item, [&item] { item.ShowInfo(); });
        GameObject& plus = Place("ButtonUpgrade", row, {1.0f, 0.5f}, {-80, 0}, {110, 110});
        Paint(plus, Color::white, "menu_plus");
        // Sprite 0 is the normal plus and sprite 1 the switched-off one. The page button in
        // BuildHeroTab lists the same two sprites the other way round, so an index does not mean
        // the same in both places.
        item.buttonUpgrade = &plus.AddComponent<ImageUI>({.sprs = {"menu_plus", "menu_plus_off"}, .updateImage = false});
        Caption(plus, "+", 64).bold = true;
        plus.AddComponent<Button>().onClick.AddListener(item, [&item] { item.Upgrade(); });
        // Negative insets push the frame 8 beyond the button on every side, 126 across for a
        // button of 110. It starts inactive, and the item holds it through highlightUpgrade.
        GameObject& highlight = Stretch("Highlight", plus, -8, -8, -8, -8, false);
        Paint(highlight, colors::gold, "menu_frame").raycastTarget = false;
        item.highlightUpgrade = &highlight;
    }
}

}  // namespace

GameObject& BuildHomeTab(GameObject& pages) {
    GameObject& tab = Stretch("TabHome", pages, 0, 0, 0, 0, false);
    tab.AddComponent<TabHome>();
    GameObject& title = Place("Title", tab, {0.5f, 0.7f}, {0, 0}, {1000, 300});
    KeyedCaption(title, "menu_home_title", 110, TextAnchor::MiddleCenter, colors::gold).bold = true;
    Button& rate = KeyedButton("ButtonFeedback", tab, {0.5f, 0.35f}, {0, 0}, {520, 140}, "menu_feedback", colors::blue);
    // The controller is looked up at the moment of the click, not when the tab is built, so the
    // tab can be built before a controller exists. If none is found, the click does nothing.
    rate.onClick.AddListener(tab, [] {
        if (auto* controller = FindObjectOfType<GameMenu_Controller>()) controller->Feedback();
    });
    return tab;
}

GameObject& BuildRankingTab(GameObject& pages) {
    GameObject& tab = Stretch("TabRanking", pages, 0, 0, 0, 0, false);
    // The reference is kept because both buttons below call methods of this component.
    auto& ranking = tab.AddComponent<TabRanking>();
    GameObject& title = Place("Title", tab, {0.5f, 0.8f}, {0, 0}, {1000, 160});
    KeyedCaption(title, "menu_tab_ranking", 80).bold = true;
    KeyedButton("ButtonArena", tab, {0.5f, 0.55f}, {0, 0}, {640, 180}, "menu_arena", colors::orange, 56)
        .onClick.AddListener(ranking, [&ranking] { ranking.OpenArena(); });
    KeyedButton("ButtonTournament", tab, {0.5f, 0.38f}, {0, 0}, {640, 180}, "menu_tournament", colors::blue, 56)
        .onClick.AddListener(ranking, [&ranking] { ranking.OpenTournament(); });
    return tab;
}

// Builds the tab with its hero page in full and leaves the further pages to BuildHeroTabPages.
// TabHeroes drives the shown hero, TabHeroMenu switches pages, and both sit on the tab's root
// object.
GameObject& BuildHeroTab(GameObject& pages) {
    GameObject& tab = Stretch("TabHeroes", pages, 0, 0, 0, 0, false);
    auto& heroes = tab.AddComponent<TabHeroes>();

    // The tab's own page bar: heroes first, then equipment and drones.
    GameObject& pagesBar = Place("PageBar", tab, {0.5f, 1.0f}, {0, -60}, {1040, 100});
    // bar.tabs and bar.buttons run in parallel: the page and the button at one index belong
    // together, so they have to be added in the same order.
    auto& bar = tab.AddComponent<TabHeroMenu>();
    // The last inset keeps the page clear of the bar, which is 100 tall and centred 60 below the
    // top, so it ends at 110 and the page begins at 120.
    GameObject& page = Stretch("PageHeroes", tab, 0, 0, 0, 120);
    bar.tabs.emplace_back(page);
    GameObject& pageButton = Place("ButtonPageHeroes", pagesBar, {0.5f, 0.5f}, {-350, 0}, {340, 90});
    Paint(pageButton, Color::white, "menu_button");
    auto& pageTab = pageButton.AddComponent<HeroMenuButtonTab>();
    // Off sprite first, on sprite second, the reverse of the upgrade buttons in Skills.
    pageTab.imageUI = &pageButton.AddComponent<ImageUI>({.sprs = {"menu_plus_off", "menu_plus"}, .updateImage = false});
    KeyedCaption(pageButton, "menu_page_heroes", 40).bold = true;
    // The 0 is the index of the hero page in bar.tabs, so this page must remain the first one
    // added.
    pageButton.AddComponent<Button>().onClick.AddListener(bar, [&bar] { bar.SelectTab(0); });
    bar.buttons.emplace_back(pageTab);
    // Called after the hero page and its button are in the lists. Were it called earlier, pages
    // added there would take index 0, and the button above would select the wrong one.
    BuildHeroTabPages(tab, bar, pagesBar);

    // The shown hero.
    GameObject& stage = Place("Stage", page, {0.5f, 1.0f}, {0, -300}, {600, 460});
    Paint(stage, colors::panelDark, "menu_circle").raycastTarget = false;
    GameObject& stand = Place("Preview", stage, {0.5f, 0.5f}, {0, 10}, {220, 380});
    heroes.preview = &stand.AddComponent<ObjectRenderer>();
    // The caption is right-aligned and ends at the page's middle, while the number is left-aligned
    // and starts there. The two read as one text, and the number can grow without moving the
    // caption.
    GameObject& levelCaption = Place("LevelCaption", page, {0.5f, 1.0f}, {-100, -570}, {200, 70});
    Label(levelCaption, "Lv.", 44, TextAnchor::MiddleRight, colors::gold).bold = true;
    GameObject& level = Place("Level", page, {0.5f, 1.0f}, {100, -570}, {200, 70});
    heroes.levelText = &Label(level, "1", 50, TextAnchor::MiddleLeft, colors::gold);
    heroes.levelText->bold = true;
    heroes.damageText = &StatLine("Damage", page, {-200, -650}, "icon_damage");
    heroes.hpText = &StatLine("Hp", page, {200, -650}, "icon_hp");

    // Upgrade and unlock take exactly the same rectangle and are alternatives, so they should not
    // be active together. The fields keep the game object instead of the Button, which lets the
    // whole button be switched on or off.
    heroes.buttonUpgrade =
        &KeyedButton("ButtonUpgrade", page, {0.5f, 1.0f}, {-250, -770}, {420, 120}, "menu_upgrade", colors::green)
             .gameObject();
    heroes.buttonUnlock =
        &KeyedButton("ButtonUnlock", page, {0.5f, 1.0f}, {-250, -770}, {420, 120}, "menu_unlock", colors::orange)
             .gameObject();
    heroes.buttonSelect =
        &KeyedButton("ButtonSelect", page, {0.5f, 1.0f}, {250, -770}, {420, 120}, "menu_select", colors::blue)
             .gameObject();
    // Lies on the same rectangle as the select button and stands in for it. It is a plain picture
    // with no Button, and it takes no touches.
    GameObject& selected = Place("Selected", page, {0.5f, 1.0f}, {250, -770}, {420, 120});
    Paint(selected, colors::panelDark, "menu_button").raycastTarget = false;
    KeyedCaption(selected, "menu_selected", 44, TextAnchor::MiddleCenter, colors::green).bold = true;
    heroes.selectedObj = &selected;
    // Team match and try also share one rectangle, like upgrade and unlock.
    heroes.buttonTeamMatch =
        &KeyedButton("ButtonTeamMatch", page, {0.5f, 1.0f}, {0, -900}, {420, 100}, "menu_team", colors::blue, 40)
             .gameObject();
    heroes.buttonTry =
        &KeyedButton("ButtonTry", page, {0.5f, 1.0f}, {0, -900}, {420, 100}, "menu_try", colors::orange, 40)
             .gameObject();
    // The listeners fetch the Button back from the stored object; KeyedButton returned it from
    // there, so the lookup finds it. Upgrade and unlock both lead to ShowInfomation, while the
    // calls that level up or unlock a hero hang on the hero board's own buttons.
    heroes.buttonUpgrade->GetComponent<Button>()->onClick.AddListener(heroes, [&heroes] { heroes.ShowInfomation(); });
    heroes.buttonUnlock->GetComponent<Button>()->onClick.AddListener(heroes, [&heroes] { heroes.ShowInfomation(); });
    heroes.buttonSelect->GetComponent<Button>()->onClick.AddListener(heroes, [&heroes] { heroes.Select(); });
    heroes.buttonTeamMatch->GetComponent<Button>()->onClick.AddListener(heroes, [&heroes] { heroes.TeamMatch(); });
    heroes.buttonTry->GetComponent<Button>()->onClick.AddListener(heroes, [&heroes] { heroes.Try(); });

    // Every hero.
    GameObject& list = Place("HeroList", page, {0.5f, 0.0f}, {0, 260}, {1040, 460});
    Paint(list, colors::panel, "panel");
    // Clips the grid to the list's rectangle, so rows scrolled out of it do not draw over the
    // page.
    list.AddComponent<RectMask2D>();
    auto& scroll = list.AddComponent<ScrollRect>();
    GameObject& content = Place("Content", list, {0.5f, 1.0f}, {0, 0}, {1000, 440});
    // With the pivot on the top edge, the content hangs from the top of the list and any change of
    // its height goes downwards, leaving the first row in place.
    RectOf(content).SetPivot({0.5f, 1.0f});
    auto& grid = content.AddComponent<GridLayoutGroup>();
    // The column count is fixed at five, so more heroes add rows and not columns. Two rows need 20
    // + 190 + 16 + 190 + 20 = 436, which fits the content height of 440.
    grid.cellSize = {190, 190};
    grid.spacing = {12, 16};
    grid.padding = {14, 14, 20, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    scroll.content = &RectOf(content);
    scroll.horizontal = false;
    auto& inventory = list.AddComponent<HeroInventory>();
    inventory.heroInventoryItemSource = Templates::Get("HeroInventoryItem");
    // Items have to go under Content, the object with the grid, and not under the list itself, or
    // they would be neither arranged nor scrolled.
    inventory.heroInventoryItemParent = &content.transform();
    return tab;
}

// Builds the detail board of one hero. Texts and prices start empty or with a filler value, and
// the board reaches them through the pointers stored here.
void BuildHeroBoard(GameObject& boards) {
    GameObject& boardObj = Stretch("BoardHeroInfomation", boards, 0, 0, 0, 0, false);
    Paint(boardObj, colors::background, "square");
    auto& board = boardObj.AddComponent<BoardHeroInfomation>();
    GameObject& panel = Stretch("Panel", boardObj, 20, 20, 20, 20);

    Button& close = MakeButton("ButtonClose", panel, {1.0f, 1.0f}, {-70, -70}, {110, 110}, "X", colors::red, 56);
    close.onClick.AddListener(board, [] {
        // The name passed here has to stay the same, spelling included, as the name given to the
        // board's object above. Without a Board_UIs instance the click does nothing.
        if (Board_UIs* host = Board_UIs::Instance.Get()) host->CloseBoard("BoardHeroInfomation");
    });
    GameObject& name = Place("Name", panel, {0.5f, 1.0f}, {0, -70}, {700, 100});
    board.nameText = &Label(name, "", 64, TextAnchor::MiddleCenter, colors::gold);
    board.nameText->bold = true;
    GameObject& icon = Place("Icon", panel, {0.0f, 1.0f}, {200, -300}, {160, 160});
    board.preview = &Paint(icon, Color::white, "icon_hero_andor");
    GameObject& level = Place("Level", panel, {0.0f, 1.0f}, {200, -430}, {240, 60});
    board.levelText = &Label(level, "1", 44, TextAnchor::MiddleCenter, colors::gold);
    board.damageText = &StatLine("Damage", panel, {120, -220}, "icon_damage");
    board.hpText = &StatLine("Hp", panel, {120, -320}, "icon_hp");
    GameObject& points = Place("Points", panel, {0.5f, 1.0f}, {120, -420}, {560, 70});
    KeyedCaption(points, "menu_upgrade_points", 38, TextAnchor::MiddleLeft);
    // Placed inside Points at its right end, so caption and number move together when the line is
    // moved.
    GameObject& pointsValue = Place("Value", points, {1.0f, 0.5f}, {-60, 0}, {120, 70});
    board.upgradePointText = &Label(pointsValue, "0", 48, TextAnchor::MiddleCenter, colors::green);
    board.upgradePointText->bold = true;

    GameObject& trees = Place("TreesTitle", panel, {0.5f, 1.0f}, {0, -560}, {900, 70});
    KeyedCaption(trees, "menu_skill_trees", 44).bold = true;
    Button& reset = KeyedButton("ButtonReset", panel, {1.0f, 1.0f}, {-150, -560}, {240, 80}, "menu_reset", colors::grey, 34);
    reset.onClick.AddListener(board, [&board] { board.ResetSkill(); });
    // The first row's top edge is at -675 (-760 plus half of 170), below the title and reset
    // button, which end at -595 and -600.
    Skills(board, panel);

    Button& upgrade = MakeButton("ButtonUpgrade", panel, {0.5f, 0.0f}, {-250, 170}, {440, 150}, "", colors::green);
    board.buttonUpgrade = &upgrade.gameObject();
    // The button is made with an empty caption and its own label is switched off, because it shows
    // two lines instead, a title and a price. The result of Find is used unchecked, so this relies
    // on MakeButton naming that child "Label".
    upgrade.gameObject().transform().Find("Label")->gameObject().SetActive(false);
    GameObject& upgradeTitle = Place("Title", upgrade.gameObject(), {0.5f, 1.0f}, {0, -40}, {420, 60});
    KeyedCaption(upgradeTitle, "menu_level_up", 40).bold = true;
    GameObject& upgradePrice = Place("Price", upgrade.gameObject(), {0.5f, 0.0f}, {0, 40}, {420, 60});
    board.priceUpgrade = &Label(upgradePrice, "", 40);
    upgrade.onClick.AddListener(board, [&board] { board.Upgrade(); });
    // Takes the same rectangle as the upgrade button and starts inactive, to be shown in its place
    // when there is no further level to buy.
    GameObject& capped = Place("UpgradeMax", panel, {0.5f, 0.0f}, {-250, 170}, {440, 150}, false);
    Paint(capped, colors::panelDark, "menu_button").raycastTarget = false;
    KeyedCaption(capped, "menu_level_max", 44, TextAnchor::MiddleCenter, colors::gold).bold = true;
    board.upgradeMaxObj = &capped;

    // The third widget on the rectangle at (-250, 170), next to upgrade and its level-max plate.
    // If the place or size changes, change it in all three.
    Button& unlock = MakeButton("ButtonUnlockByGem", panel, {0.5f, 0.0f}, {-250, 170}, {440, 150}, "", colors::orange);
    board.buttonUnlockByGem = &unlock.gameObject();
    unlock.gameObject().transform().Find("Label")->gameObject().SetActive(false);
    GameObject& unlockTitle = Place("Title", unlock.gameObject(), {0.5f, 1.0f}, {0, -40}, {420, 60});
    KeyedCaption(unlockTitle, "menu_unlock", 40).bold = true;
    GameObject& unlockPrice = Place("Price", unlock.gameObject(), {0.5f, 0.0f}, {0, 40}, {420, 60});
    board.priceUnlock = &Label(unlockPrice, "", 40);
    unlock.onClick.AddListener(board, [&board] { board.UnlockByGem(); });

    Button& select = KeyedButton("ButtonSelect", panel, {0.5f, 0.0f}, {250, 170}, {440, 150}, "menu_select", colors::blue);
    select.onClick.AddListener(board, [&board] { board.Select(); });
    board.buttonSelect = &select.gameObject();
    // Covers the same rectangle as the select button, as on the hero tab, so the two are
    // alternatives here too.
    GameObject& selected = Place("Selected", panel, {0.5f, 0.0f}, {250, 170}, {440, 150});
    Paint(selected, colors::panelDark, "menu_button").raycastTarget = false;
    KeyedCaption(selected, "menu_selected", 44, TextAnchor::MiddleCenter, colors::green).bold = true;
    board.selectedObj = &selected;

    // Starts inactive; the pointer in board.upgradeSuccess is how the board gets at it to show it.
    GameObject& success = Place("UpgradeSuccess", panel, {0.5f, 0.5f}, {0, 300}, {700, 160}, false);
    KeyedCaption(success, "menu_level_up_done", 90, TextAnchor::MiddleCenter, colors::gold).bold = true;
    success.AddComponent<FlashOff>();
    board.upgradeSuccess = &success;
}

}  // namespace content::menu
