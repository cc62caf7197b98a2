/*
 * Builds the drone page with its preview and list, and the board that shows one drone in detail.
 * The code makes the widgets and stores pointers to them in DronePreview, DroneInventory and
 * BoardDroneInfomation, and button clicks call back into the board. Where several buttons share
 * one place, the board is given a pointer to each of them so that it can switch between them.
 */
#include "content/menu/MenuWidgets.h"
#include "content/menu/UpgradeMenuLayout.h"
#include "content/menu/UpgradeMenuParts.h"
#include "core/ui/Board_UIs.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "menu/drones/BoardDroneInfomation.h"
#include "menu/drones/DroneInventory.h"
#include "menu/drones/DronePreview.h"

using namespace engine;

namespace content::menu {

// The drone page of the hero tab: the drone flying beside the hero over the list of drones.
GameObject& BuildDronePage(GameObject& tab) {
    GameObject& page = Stretch("PageDrones", tab, 0, 0, 0, 120, false);
    GameObject& stage = Place("Stage", page, {0.5f, 1.0f}, {0, -260}, {520, 380});
    Paint(stage, colors::panelDark, "menu_circle").raycastTarget = false;
    auto& preview = stage.AddComponent<DronePreview>();
    // The same sprite is painted on the picture below, so change both names together.
    preview.ImageDefault = "drone_default";
    GameObject& picture = Place("Preview", stage, {0.5f, 0.5f}, {0, 20}, {200, 200});
    preview.preview = &Paint(picture, Color::white, "drone_default");
    preview.preview->raycastTarget = false;
    GameObject& name = Place("Name", page, {0.5f, 1.0f}, {0, -500}, {600, 80});
    preview.nameText = &Label(name, "Spirit", 50, TextAnchor::MiddleCenter, colors::gold);
    preview.nameText->bold = true;

    GameObject& list = Place("DroneList", page, {0.5f, 0.0f}, {0, 420}, {1040, 780});
    Paint(list, colors::panel, "panel").raycastTarget = false;
    GameObject& content = Place("Content", list, {0.5f, 1.0f}, {0, 0}, {1000, 760});
    // With the pivot at its top edge the content hangs down from the top of the list; with a
    // centred pivot half of it would stick out above.
    RectOf(content).SetPivot({0.5f, 1.0f});
    auto& grid = content.AddComponent<GridLayoutGroup>();
    // Three rows fit the height of 760: 3 x 190 for cells, 2 x 16 for gaps and 40 for padding make
    // 642, while a fourth row would need 848. With five columns that is 15 drones, and the list
    // has no scrolling.
    grid.cellSize = {190, 190};
    grid.spacing = {12, 16};
    grid.padding = {.left = 14, .right = 14, .top = 20, .bottom = 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    auto& inventory = list.AddComponent<DroneInventory>();
    inventory.droneInventoryItemSource = Templates::Get("DroneInventoryItem");
    inventory.droneInventoryItemParent = &content.transform();
    return page;
}

void BuildDroneBoard(GameObject& boards) {
    GameObject& boardObj = Stretch("BoardDroneInfomation", boards, 0, 0, 0, 0, false);
    Paint(boardObj, colors::background, "square");
    auto& board = boardObj.AddComponent<BoardDroneInfomation>();
    GameObject& panel = Stretch("Panel", boardObj, 20, 20, 20, 20);
    MakeButton("ButtonClose", panel, {1.0f, 1.0f}, {-70, -70}, {110, 110}, "X", colors::red, 56)
        .onClick.AddListener(board, [] {
            if (Board_UIs* host = Board_UIs::Instance.Get()) host->CloseBoard("BoardDroneInfomation");
        });
    GameObject& name = Place("Name", panel, {0.5f, 1.0f}, {0, -70}, {700, 100});
    board.nameText = &Label(name, "", 64, TextAnchor::MiddleCenter, colors::gold);
    board.nameText->bold = true;
    GameObject& icon = Place("Icon", panel, {0.5f, 1.0f}, {0, -330}, {260, 260});
    board.preview = &Paint(icon, Color::white, "icon_drone_craze");
    // The caption takes 0 to 120 of the 300 and the value 120 to 300. One is aligned right and the
    // other left, so "Lv." and the number meet and read as one.
    GameObject& level = Place("Level", panel, {0.5f, 1.0f}, {0, -520}, {300, 80});
    Label(Place("Caption", level, {0.0f, 0.5f}, {60, 0}, {120, 80}), "Lv.", 44, TextAnchor::MiddleRight, colors::gold);
    GameObject& value = Place("Value", level, {1.0f, 0.5f}, {-90, 0}, {180, 80});
    board.levelText = &Label(value, "1", 52, TextAnchor::MiddleLeft, colors::gold);
    board.levelText->bold = true;
    // A half-transparent second number on exactly the rectangle of Value, carrying the Animator.
    // Move or resize the two together, or the copies come apart.
    GameObject& fade = Place("LevelFade", level, {1.0f, 0.5f}, {-90, 0}, {180, 80});
    fade.AddComponent<Animator>({.controller = "LevelClip"});
    board.levelFadeText = &Label(fade, "1", 52, TextAnchor::MiddleLeft, Color(1.0f, 0.9f, 0.4f, 0.5f));
    board.levelAnim = fade.GetComponent<Animator>();
    GameObject& damage = Place("Damage", panel, {0.5f, 1.0f}, {0, -610}, {400, 80});
    Paint(Place("Icon", damage, {0.0f, 0.5f}, {40, 0}, {70, 70}), Color::white, "icon_damage").raycastTarget = false;
    // The icon is 70 wide around x 40 and ends at 75, so an inset of 90 leaves 15 between it and
    // the number.
    board.damageText = &Label(Stretch("Value", damage, 90, 0, 0, 0), "0", 44, TextAnchor::MiddleLeft);

    GameObject& skill = Place("Skill", panel, {0.5f, 1.0f}, {0, -820}, {960, 300});
    Paint(skill, colors::row, "menu_button").raycastTarget = false;
    GameObject& skillIcon = Place("Icon", skill, {0.0f, 0.5f}, {100, 0}, {120, 120});
    board.iconSkill = &Paint(skillIcon, Color::white, "icon_skill_drone_craze");
    // The icon covers 40 to 160, and the name and description, 640 wide around 480, begin right at
    // 160 and end at 800.
    GameObject& skillName = Place("Name", skill, {0.0f, 1.0f}, {480, -50}, {640, 60});
    board.skillNameText = &Label(skillName, "", 40, TextAnchor::MiddleLeft, colors::gold);
    board.skillNameText->bold = true;
    GameObject& skillText = Place("Describe", skill, {0.0f, 0.5f}, {480, -30}, {640, 180});
    board.skillDescribeText = &Label(skillText, "", 32, TextAnchor::UpperLeft);

    // Makes a button with a title above a price and hands the price text back through the
    // reference, so the caller can give it to the board. Both buttons made this way land on the
    // same spot.
    const auto priced = [&panel](const char* name, const char* key, const Color& color, Text*& price) -> Button& {
        Button& button = MakeButton(name, panel, {0.5f, 0.0f}, {-250, 170}, {440, 150}, "", color);
        // The single built-in caption gives way to the two lines. The lookup relies on MakeButton
        // naming that child "Label"; the result is used without a null check.
        button.gameObject().transform().Find("Label")->gameObject().SetActive(false);
        KeyedCaption(Place("Title", button.gameObject(), {0.5f, 1.0f}, {0, -40}, {420, 60}), key, 40).bold = true;
        price = &Label(Place("Price", button.gameObject(), {0.5f, 0.0f}, {0, 40}, {420, 60}), "", 40);
        return button;
    };
    Text* priceUpgrade = nullptr;
    Button& upgrade = priced("ButtonUpgrade", "menu_level_up", colors::green, priceUpgrade);
    upgrade.onClick.AddListener(board, [&board] { board.Upgrade(); });
    board.buttonUpgrade = &upgrade.gameObject();
    board.priceUpgradeText = priceUpgrade;
    Text* priceUnlock = nullptr;
    Button& unlock = priced("ButtonUnlockByCrystal", "menu_unlock", colors::orange, priceUnlock);
    unlock.onClick.AddListener(board, [&board] { board.UnlockByCrystal(); });
    board.buttonUnlockByCrystal = &unlock.gameObject();
    board.priceUnlockText = priceUnlock;
    // Shares its rectangle with the upgrade and unlock buttons, so no more than one of the three
    // should be active at a time. This one is a plain mark with no click.
    GameObject& max = Mark("ButtonMax", panel, "menu_button", {0.5f, 0.0f}, {-250, 170}, {440, 150}, colors::panelDark);
    KeyedCaption(max, "menu_level_max", 44, TextAnchor::MiddleCenter, colors::gold).bold = true;
    board.buttonMax = &max;
    Button& select = KeyedButton("ButtonSelect", panel, {0.5f, 0.0f}, {250, 170}, {440, 150}, "menu_select", colors::blue);
    select.onClick.AddListener(board, [&board] { board.Select(); });
    board.buttonSelect = &select.gameObject();
    // Lies exactly over ButtonSelect, so the board has to show one or the other.
    GameObject& selected = Mark("Selected", panel, "menu_button", {0.5f, 0.0f}, {250, 170}, {440, 150}, colors::panelDark);
    KeyedCaption(selected, "menu_selected", 44, TextAnchor::MiddleCenter, colors::green).bold = true;
    board.selectedObj = &selected;
}

}  // namespace content::menu
