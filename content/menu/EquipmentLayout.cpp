/*
 * Builds the equipment page, the hero tab's page buttons, the board for one piece and the merge
 * board with its result popup. Widgets are made here and handed by pointer to the menu components,
 * whose methods the clicks call. PieceGrid prepares the scrolling lists of both the page and the
 * merge board: it returns the cell template and the parent, and the owning component keeps them.
 * BuildHeroTabPages adds its pages to a TabHeroMenu, where a page and its button are found by the
 * same index.
 */
#include <string>

#include "content/menu/MenuWidgets.h"
#include "content/menu/UpgradeMenuLayout.h"
#include "content/menu/UpgradeMenuParts.h"
#include "core/ui/Board_UIs.h"
#include "core/visual/ImageUI.h"
#include "engine/assets/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "menu/equipment/BoardEquipmentInfomation.h"
#include "menu/equipment/BoardEquipmentMerge.h"
#include "menu/equipment/EquipmentInventory.h"
#include "menu/equipment/EquipmentMergePreview.h"
#include "menu/equipment/EquipmentPreview.h"
#include "menu/equipment/EquipmentSlotItem.h"
#include "menu/equipment/EquipmentSlotPreview.h"
#include "menu/equipment/PopupEquipmentInfo.h"
#include "menu/equipment/PopupMerge.h"
#include "menu/heroes/HeroMenuButtonTab.h"
#include "menu/heroes/TabHeroMenu.h"

using namespace engine;

namespace content::menu {
namespace {

// Two columns of three. A seventh slot would need a new layout: index 6 gives x 380 and y 180,
// right on top of slot 3.
constexpr int kSlots = 6;

// Adds the close button shared by the boards below. The listener stores the name as a pointer and
// reads it at the click, so pass a string that lives as long as the board.
void CloseBoardButton(GameObject& panel, Behaviour& owner, const char* board) {
    MakeButton("ButtonClose", panel, {1.0f, 1.0f}, {-70, -70}, {110, 110}, "X", colors::red, 56)
        .onClick.AddListener(owner, [board] {
            if (Board_UIs* host = Board_UIs::Instance.Get()) host->CloseBoard(board);
        });
}

// A scrolling grid of piece cells made from the template.
ElementStruct PieceGrid(GameObject& parent, const char* name, Vector2 offset, Vector2 size, const char* cell) {
    GameObject& list = Place(name, parent, {0.5f, 0.0f}, offset, size);
    Paint(list, colors::panel, "panel");
    // The content is 1800 high and the list at most 560, so the mask cuts off the cells that are
    // scrolled out of view.
    list.AddComponent<RectMask2D>();
    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // Five columns take 5 x 170 + 4 x 14 + 32 = 938, which fits the content of both lists, 1020
    // and 980 wide. In height nine rows need 1694 of the 1800, room for 45 pieces.
    GameObject& content = Place("Content", list, {0.5f, 1.0f}, {0, 0}, {size.x - 20, 1800});
    // Pinned by its top edge, the content starts with its first row in view and extends downwards.
    RectOf(content).SetPivot({0.5f, 1.0f});
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.cellSize = {170, 170};
    grid.spacing = {14, 16};
    grid.padding = {.left = 16, .right = 16, .top = 18, .bottom = 18};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    scroll.content = &RectOf(content);
    // The list of made cells starts empty; this function creates none itself.
    return ElementStruct{.source = Templates::Get(cell), .parent = &content.transform(), .objs = {}};
}

void Slots(GameObject& page) {
    GameObject& row = Place("Slots", page, {0.5f, 1.0f}, {0, -330}, {1000, 560});
    row.AddComponent<EquipmentSlotPreview>();
    for (int i = 0; i < kSlots; ++i) {
        // Three down the left of the hero, three down the right.
        const float x = i < 3 ? -380.0f : 380.0f;
        // The row within a column comes from i % 3, giving 180, 0 and -180. Slot 4, for example,
        // sits at x 380 and y 0.
        const float y = 180.0f - 180.0f * static_cast<float>(i % 3);
        GameObject& slotObj = Place("Slot" + std::to_string(i), row, {0.5f, 0.5f}, {x, y}, {170, 170});
        Paint(slotObj, colors::panelDark, "menu_button");
        auto& slot = slotObj.AddComponent<EquipmentSlotItem>();
        slotObj.AddComponent<Button>().onClick.AddListener(slot, [&slot] { slot.Select(); });
        GameObject& empty = Place("Empty", slotObj, {0.5f, 0.5f}, {0, 0}, {70, 70});
        // Neither the plus sign nor the piece picture takes touches, so a tap anywhere on the slot
        // reaches the button on slotObj.
        Paint(empty, colors::grey, "menu_plus_off").raycastTarget = false;
        GameObject& active = Stretch("Piece", slotObj, 0, 0, 0, 0, false);
        Paint(active, colors::row, "menu_button").raycastTarget = false;
        // The size passed here repeats that of the slot, 170, so change both together. The piece
        // object goes to the slot as activeObj, which lets it be shown or hidden apart from the
        // plus sign.
        slot.look = PieceParts(active, 170);
        slot.activeObj = &active;
    }
}

}  // namespace

GameObject& BuildEquipmentPage(GameObject& tab) {
    GameObject& page = Stretch("PageEquipment", tab, 0, 0, 0, 120, false);
    GameObject& stage = Place("Stage", page, {0.5f, 1.0f}, {0, -330}, {420, 520});
    Paint(stage, colors::panelDark, "menu_circle").raycastTarget = false;
    GameObject& figure = Place("Figure", stage, {0.5f, 0.5f}, {0, 0}, {220, 380});
    Paint(figure, Color::white, "figure_andor").raycastTarget = false;
    // The slots are centred on the same point as the stage. Their columns begin 295 from the
    // middle and the stage reaches 210, so the two stay 85 apart.
    Slots(page);

    auto& inventory = page.AddComponent<EquipmentInventory>();
    inventory.equipmentItemStruct = PieceGrid(page, "EquipmentList", {0, 440}, {1040, 540}, "EquipmentInventoryItem");
    // Both notices lie over the list, which spans 170 to 710 from the bottom. This one covers 420
    // to 540 and MoreInfo 340 to 420, so they touch but do not overlap.
    GameObject& empty = Place("Empty", page, {0.5f, 0.0f}, {0, 480}, {900, 120}, false);
    KeyedCaption(empty, "menu_equipment_empty", 40, TextAnchor::MiddleCenter, colors::grey);
    inventory.noticeEquipmentEmpty = &empty;
    GameObject& more = Place("MoreInfo", page, {0.5f, 0.0f}, {0, 380}, {900, 80}, false);
    KeyedCaption(more, "menu_equipment_more", 32, TextAnchor::MiddleCenter, colors::gold);
    inventory.moreInfo = &more;
    // At 120 high around y 110 the button ends at 170, exactly where the list begins; making
    // either taller needs the other moved.
    Button& merge = KeyedButton("ButtonMerge", page, {0.5f, 0.0f}, {0, 110}, {460, 120}, "menu_merge", colors::orange);
    merge.onClick.AddListener(inventory, [] {
        if (Board_UIs* host = Board_UIs::Instance.Get()) host->OpenBoard("BoardEquipmentMerge");
    });
    inventory.buttonMerge = &merge.gameObject();
    return page;
}

// Builds the two pages and, for each, a button on the page bar that selects it. The table pairs a
// button with its caption and builder; a further row also needs a higher loop bound and its own x,
// since the position is chosen for two.
void BuildHeroTabPages(GameObject& tab, TabHeroMenu& bar, GameObject& pageBar) {
    const struct {
        const char* button;
        const char* key;
        GameObject& (*build)(GameObject&);
    } pages[] = {{"ButtonPageEquipment", "menu_page_equipment", &BuildEquipmentPage},
                 {"ButtonPageDrones", "menu_page_drones", &BuildDronePage}};
    for (int i = 0; i < 2; ++i) {
        GameObject& page = pages[i].build(tab);
        bar.tabs.emplace_back(page);
        GameObject& button = Place(pages[i].button, pageBar, {0.5f, 0.5f}, {i == 0 ? 0.0f : 350.0f, 0}, {340, 90});
        Paint(button, Color::white, "menu_button");
        auto& pageTab = button.AddComponent<HeroMenuButtonTab>();
        pageTab.imageUI = &button.AddComponent<ImageUI>({.sprs = {"menu_plus_off", "menu_plus"}, .updateImage = false});
        KeyedCaption(button, pages[i].key, 40).bold = true;
        // The index is taken after the page is added and counts pages already in the bar: with one
        // there before, equipment gets 1 and drones 2. Buttons are appended in the same order, so
        // both lists must start out equally long for a button to match its page.
        const int index = static_cast<int>(bar.tabs.size()) - 1;
        button.AddComponent<Button>().onClick.AddListener(bar, [&bar, index] { bar.SelectTab(index); });
        bar.buttons.emplace_back(pageTab);
    }
}

void BuildEquipmentBoards(GameObject& boards) {
    // The piece in detail.
    {
        // This board sits in its own block so that the merge board below can use the same local
        // names.
        GameObject& boardObj = Stretch(BoardEquipmentInfomation::boardName, boards, 0, 0, 0, 0, false);
        Paint(boardObj, colors::shade, "square");
        auto& board = boardObj.AddComponent<BoardEquipmentInfomation>();
        GameObject& panel = Place("Panel", boardObj, {0.5f, 0.5f}, {0, 0}, {980, 1200});
        Paint(panel, colors::panel, "panel");
        CloseBoardButton(panel, board, BoardEquipmentInfomation::boardName);
        GameObject& name = Place("Name", panel, {0.5f, 1.0f}, {0, -80}, {700, 100});
        board.nameText = &Label(name, "", 60, TextAnchor::MiddleCenter, colors::gold);
        board.nameText->bold = true;
        GameObject& cell = Place("Piece", panel, {0.5f, 1.0f}, {0, -290}, {240, 240});
        Paint(cell, colors::row, "menu_button").raycastTarget = false;
        board.look = PieceParts(cell, 240);
        GameObject& describe = Place("Describe", panel, {0.5f, 0.5f}, {0, 0}, {860, 340});
        Paint(describe, colors::panelDark, "panel").raycastTarget = false;
        board.describeText = &Caption(describe, "", 38);
        Button& upgrade = MakeButton("ButtonUpgrade", panel, {0.5f, 0.0f}, {-230, 140}, {400, 150}, "", colors::green);
        // The title and price below replace the button's own caption, which is found by the child
        // name "Label".
        upgrade.gameObject().transform().Find("Label")->gameObject().SetActive(false);
        KeyedCaption(Place("Title", upgrade.gameObject(), {0.5f, 1.0f}, {0, -40}, {380, 60}), "menu_level_up", 40).bold = true;
        board.priceUpgradeText = &Label(Place("Price", upgrade.gameObject(), {0.5f, 0.0f}, {0, 40}, {380, 60}), "", 40);
        upgrade.onClick.AddListener(board, [&board] { board.Upgrade(); });
        board.buttonUpgrade = &upgrade.gameObject();
        // Takes the place of the upgrade button. It is a real button, so that a tap at the top
        // level can still be answered by NoticeMaxLevel, and it starts hidden because the two
        // overlap.
        Button& max = KeyedButton("Max", panel, {0.5f, 0.0f}, {-230, 140}, {400, 150}, "menu_level_max", colors::panelDark);
        max.onClick.AddListener(board, [&board] { board.NoticeMaxLevel(); });
        max.gameObject().SetActive(false);
        board.maxObj = &max.gameObject();
        Button& wear = KeyedButton("ButtonSelect", panel, {0.5f, 0.0f}, {230, 140}, {400, 150}, "menu_wear", colors::blue);
        wear.onClick.AddListener(board, [&board] { board.Select(); });
        board.buttonSelect = &wear.gameObject();
        // Occupies the rectangle of ButtonSelect, so the board must show wear or take off, not
        // both.
        Button& remove = KeyedButton("ButtonRemove", panel, {0.5f, 0.0f}, {230, 140}, {400, 150}, "menu_take_off", colors::grey);
        remove.onClick.AddListener(board, [&board] { board.Remove(); });
        board.buttonRemove = &remove.gameObject();
    }

    // Merging.
    GameObject& boardObj = Stretch("BoardEquipmentMerge", boards, 0, 0, 0, 0, false);
    Paint(boardObj, colors::background, "square");
    auto& board = boardObj.AddComponent<BoardEquipmentMerge>();
    GameObject& panel = Stretch("Panel", boardObj, 20, 20, 20, 20);
    CloseBoardButton(panel, board, "BoardEquipmentMerge");
    GameObject& title = Place("Title", panel, {0.5f, 1.0f}, {0, -70}, {700, 100});
    KeyedCaption(title, "menu_merge", 64, TextAnchor::MiddleCenter, colors::gold).bold = true;
    // Each row names a slot, its x and the member of BoardEquipmentMerge that should refer to it.
    // The member pointer lets one loop build the three slots and fill three different fields.
    const struct {
        const char* name;
        float x;
        Ref<EquipmentMergePreview> BoardEquipmentMerge::*place;
    } places[] = {{"Main", -330, &BoardEquipmentMerge::main},
                  {"Material", 0, &BoardEquipmentMerge::material},
                  {"Result", 330, &BoardEquipmentMerge::result}};
    for (const auto& p : places) {
        GameObject& slot = Place(p.name, panel, {0.5f, 1.0f}, {p.x, -300}, {220, 220});
        Paint(slot, colors::panelDark, "menu_button");
        auto& preview = slot.AddComponent<EquipmentMergePreview>();
        slot.AddComponent<Button>().onClick.AddListener(preview, [&preview] { preview.Select(); });
        GameObject& active = Stretch("Piece", slot, 0, 0, 0, 0, false);
        Paint(active, colors::row, "menu_button").raycastTarget = false;
        preview.look = PieceParts(active, 220);
        preview.activeObj = &active;
        board.*(p.place) = &preview;
    }
    // The signs stand midway between slots. Main ends at -220 and Material begins at -110, so the
    // 80 wide sign around -165 fits the gap of 110.
    Label(Place("Plus", panel, {0.5f, 1.0f}, {-165, -300}, {80, 80}), "+", 70).bold = true;
    Label(Place("Arrow", panel, {0.5f, 1.0f}, {165, -300}, {80, 80}), ">", 70).bold = true;
    GameObject& hint = Place("Hint", panel, {0.5f, 1.0f}, {0, -460}, {960, 70});
    KeyedCaption(hint, "menu_merge_hint", 34, TextAnchor::MiddleCenter, colors::grey);
    GameObject& info = Place("Info", panel, {0.5f, 1.0f}, {0, -640}, {960, 240}, false);
    Paint(info, colors::panelDark, "panel").raycastTarget = false;
    auto& infoPopup = info.AddComponent<PopupEquipmentInfo>();
    infoPopup.nameText = &Label(Place("Name", info, {0.5f, 1.0f}, {0, -36}, {900, 56}), "", 40, TextAnchor::MiddleCenter, colors::gold);
    infoPopup.describeText = &Label(Place("Describe", info, {0.5f, 0.0f}, {0, 90}, {900, 170}), "", 32);
    board.boardInfo = &info;
    // The grid covers 280 to 840 from the bottom and the merge buttons reach up to 225, leaving 55
    // free between them.
    board.equipmentItemStruct = PieceGrid(panel, "MergeList", {0, 560}, {1000, 560}, "EquipmentMergeItem");
    Button& merge = KeyedButton("ButtonMerge", panel, {0.5f, 0.0f}, {0, 150}, {460, 150}, "menu_merge", colors::green, 52);
    merge.onClick.AddListener(board, [&board] { board.Merge(); });
    board.buttonMerge = &merge.gameObject();
    // Has the same place and size as ButtonMerge. The board holds both and must keep one hidden,
    // or they would lie on top of each other.
    Button& all = KeyedButton("ButtonMergeAll", panel, {0.5f, 0.0f}, {0, 150}, {460, 150}, "menu_merge_all", colors::orange, 52);
    all.onClick.AddListener(board, [&board] { board.MergeAll(); });
    board.buttonMergeAll = &all.gameObject();

    // The picture after a merge, closed by its own button.
    GameObject& popupObj = Stretch("PopupMerge", boardObj, 0, 0, 0, 0, false);
    Paint(popupObj, colors::shade, "square");
    // The popup is a child of the merge board, created after its panel, so it is drawn over the
    // slots and the list.
    auto& popup = popupObj.AddComponent<PopupMerge>();
    board.popupMerge = &popup;
    GameObject& popupPanel = Place("Panel", popupObj, {0.5f, 0.5f}, {0, 0}, {960, 900});
    Paint(popupPanel, colors::panel, "panel");
    KeyedCaption(Place("Title", popupPanel, {0.5f, 1.0f}, {0, -80}, {800, 100}), "menu_merge_done", 60,
                 TextAnchor::MiddleCenter, colors::gold).bold = true;
    // Filled in the same way as the merge slots, but with EquipmentPreview and no Button, so these
    // cells show pieces and cannot be tapped.
    const struct {
        const char* name;
        float x;
        Ref<EquipmentPreview> PopupMerge::*cell;
    } cells[] = {{"Main", -300, &PopupMerge::main}, {"Material", 0, &PopupMerge::material}, {"Result", 300, &PopupMerge::result}};
    for (const auto& c : cells) {
        GameObject& cellObj = Place(c.name, popupPanel, {0.5f, 1.0f}, {c.x, -300}, {200, 200});
        Paint(cellObj, colors::row, "menu_button").raycastTarget = false;
        auto& preview = cellObj.AddComponent<EquipmentPreview>();
        preview.look = PieceParts(cellObj, 200);
        popup.*(c.cell) = &preview;
    }
    popup.describeText = &Label(Place("Describe", popupPanel, {0.5f, 0.5f}, {0, -60}, {860, 200}), "", 36);
    // The popup is not opened by name through Board_UIs, so the button simply deactivates its
    // object, and the merge board beneath stays open for the next merge.
    KeyedButton("ButtonContinue", popupPanel, {0.5f, 0.0f}, {0, 110}, {460, 140}, "menu_continue", colors::green, 56)
        .onClick.AddListener(popup, [&popupObj] { popupObj.SetActive(false); });
}

}  // namespace content::menu
