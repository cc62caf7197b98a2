/*
 * Builds the hero team board: a ring of four slots around a main figure, a popup for picking a
 * hero, and a bar of remove and reset buttons. The order of the steps matters. The popup is made
 * before the slots because each slot stores a pointer to it, and the board component is added
 * after the slots because it collects them when it is made. Slots call into the popup through that
 * pointer, while the buttons under the ring call the board directly.
 */
#include <string>

#include "content/menu/MenuWidgets.h"
#include "content/menu/UpgradeMenuLayout.h"
#include "content/menu/UpgradeMenuParts.h"
#include "core/ui/Board_UIs.h"
#include "core/visual/ObjectRenderer.h"
#include "engine/assets/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "menu/heroes/BoardHeroTeam.h"
#include "menu/heroes/CircleLayoutGroup.h"
#include "menu/heroes/HeroTeamSlot.h"
#include "menu/heroes/PopupSelectHeroTeam.h"

using namespace engine;

namespace content::menu {
namespace {

// Used for the slots and for the remove buttons, so the two counts stay equal. The remove buttons'
// positions are worked out for four, and a fifth would land at 550, off the centre of the bar.
constexpr int kTeamSlots = 4;
// The circle is laid out at radius 100 and drawn at this scale.
constexpr float kCircleScale = 3.4f;

// Makes the one popup that the four slots share and returns its component. It goes directly under
// the board's root, after the panel, and not inside the panel.
PopupSelectHeroTeam& Picker(GameObject& boardObj) {
    GameObject& popupObj = Stretch("PopupSelectHeroTeam", boardObj, 0, 0, 0, 0, false);
    Paint(popupObj, colors::shade, "square");
    auto& picker = popupObj.AddComponent<PopupSelectHeroTeam>();
    GameObject& panel = Place("Panel", popupObj, {0.5f, 0.5f}, {0, 0}, {960, 900});
    Paint(panel, colors::panel, "panel");
    KeyedCaption(Place("Title", panel, {0.5f, 1.0f}, {0, -80}, {800, 100}), "menu_team_pick", 54,
                 TextAnchor::MiddleCenter, colors::gold).bold = true;
    // Closing switches off the popup object alone; the board beneath stays open.
    MakeButton("ButtonClose", panel, {1.0f, 1.0f}, {-60, -60}, {100, 100}, "X", colors::red, 52)
        .onClick.AddListener(picker, [&popupObj] { popupObj.SetActive(false); });
    GameObject& content = Place("Content", panel, {0.5f, 1.0f}, {0, -170}, {900, 600});
    RectOf(content).SetPivot({0.5f, 1.0f});
    auto& grid = content.AddComponent<GridLayoutGroup>();
    // Four columns take 4 * 190 + 3 * 20 + 2 * 20 = 860, within the content's 900.
    grid.cellSize = {190, 190};
    grid.spacing = {20, 20};
    grid.padding = {.left = 20, .right = 20, .top = 10, .bottom = 10};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    // Template and parent are set here, and the list of made objects starts out empty.
    picker.heroStruct = ElementStruct{.source = Templates::Get("HeroTeamItem"), .parent = &content.transform(), .objs = {}};
    // The message for an empty picker. It starts inactive, and the picker holds it through notice.
    GameObject& notice = Place("Notice", panel, {0.5f, 0.5f}, {0, 0}, {860, 200}, false);
    KeyedCaption(notice, "menu_team_none", 40, TextAnchor::MiddleCenter, colors::grey);
    picker.notice = &notice;
    return picker;
}

}  // namespace

void BuildHeroTeamBoard(GameObject& boards) {
    GameObject& boardObj = Stretch("BoardHeroTeam", boards, 0, 0, 0, 0, false);
    Paint(boardObj, colors::background, "square");
    GameObject& panel = Stretch("Panel", boardObj, 20, 20, 20, 20);
    GameObject& title = Place("Title", panel, {0.5f, 1.0f}, {0, -70}, {700, 100});
    KeyedCaption(title, "menu_team", 64, TextAnchor::MiddleCenter, colors::gold).bold = true;

    GameObject& ring = Place("Ring", panel, {0.5f, 0.5f}, {0, 120}, {760, 760});
    Paint(ring, colors::panelDark, "menu_circle").raycastTarget = false;
    GameObject& highlight = Stretch("Highlight", ring, -12, -12, -12, -12, false);
    Paint(highlight, colors::gold, "menu_ring").raycastTarget = false;
    // Made before the slots, but it gets its renderer further down, once there is a board to hand
    // it to.
    GameObject& main = Place("Main", ring, {0.5f, 0.5f}, {0, 0}, {220, 380});

    // The slots come first among the board's children, so their place on the circle is their number.
    GameObject& circle = Place("Slots", ring, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // Radius 100 becomes 340 on the ring, whose own radius is 380, so slot centres lie 40 inside
    // the rim. The scale applies to the slots as well: 48 is drawn as about 163.
    circle.transform().SetLocalScale({kCircleScale, kCircleScale, 1.0f});
    circle.AddComponent<CircleLayoutGroup>();
    PopupSelectHeroTeam& picker = Picker(boardObj);
    for (int i = 0; i < kTeamSlots; ++i) {
        GameObject& slotObj = Node("Slot" + std::to_string(i + 1), circle, {48, 48});
        Paint(slotObj, colors::row, "menu_circle");
        auto& slot = slotObj.AddComponent<HeroTeamSlot>();
        slot.popupSelectHeroTeam = &picker;
        slotObj.AddComponent<Button>().onClick.AddListener(slot, [&slot] { slot.Select(); });
        Paint(Place("Plus", slotObj, {0.5f, 0.5f}, {0, 0}, {18, 18}), colors::grey, "menu_plus_off").raycastTarget = false;
        GameObject& figure = Place("Figure", slotObj, {0.5f, 0.5f}, {0, 0}, {10, 10});
        // This multiplies with the circle's scale: 0.14 * 3.4 gives about 0.48 of the size that
        // the main figure is drawn at.
        figure.transform().SetLocalScale({0.14f, 0.14f, 1.0f});
        slot.ren = &figure.AddComponent<ObjectRenderer>();
    }
    // Added after the slots: the board takes its slots from below it when it is made.
    auto& board = boardObj.AddComponent<BoardHeroTeam>();
    board.mainRen = &main.AddComponent<ObjectRenderer>();
    board.highlight = &highlight;
    GameObject& notice = Place("Bonus", panel, {0.5f, 0.0f}, {0, 470}, {960, 90});
    board.noticeText = &Label(notice, "", 42);

    MakeButton("ButtonClose", panel, {1.0f, 1.0f}, {-70, -70}, {110, 110}, "X", colors::red, 56)
        .onClick.AddListener(board, [] {
            // The string must equal the name given to the board's root object.
            if (Board_UIs* host = Board_UIs::Instance.Get()) host->CloseBoard("BoardHeroTeam");
        });
    // The centres are -330, -110, 110 and 330; at 200 wide, that leaves 20 between neighbours and
    // keeps the row centred.
    for (int i = 0; i < kTeamSlots; ++i) {
        // Each place's own removal, on the bar under the circle.
        GameObject& removeObj = Place("ButtonRemove" + std::to_string(i + 1), panel, {0.5f, 0.0f},
                                      {-330.0f + 220.0f * static_cast<float>(i), 330}, {200, 90});
        Paint(removeObj, colors::grey, "menu_button");
        // The place number is passed beside the text key as an argument, so the wording can be
        // translated without the number being part of it.
        kit::Localised(Stretch("Label", removeObj, 8, 4, 8, 4), "menu_team_remove", 32, TextAnchor::MiddleCenter,
                       Color::white, {std::to_string(i + 1)});
        Button& remove = removeObj.AddComponent<Button>();
        // i is captured by value, since the loop variable is gone by the time of a click. Places
        // count from 1, so the first button calls RemoveSlot(1), which matches the object named
        // Slot1.
        remove.onClick.AddListener(board, [&board, i] { board.RemoveSlot(i + 1); });
    }
    KeyedButton("ButtonReset", panel, {0.5f, 0.0f}, {0, 170}, {440, 130}, "menu_reset", colors::orange)
        .onClick.AddListener(board, [&board] { board.ResetTeam(); });
}

}  // namespace content::menu
