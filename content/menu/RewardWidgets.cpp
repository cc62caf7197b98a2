/*
 * Builds the two pieces the reward boards share, an inactive titled board frame and a display-only
 * bar, and wires the frame's close button to the board host.
 */
#include "content/menu/RewardWidgets.h"

using namespace engine;

namespace content::menu {

GameObject& BoardFrame(GameObject& boards, const char* name, const char* titleKey, Vector2 size) {
    GameObject& board = Stretch(name, boards, 0, 0, 0, 0, false);
    Paint(board, colors::shade, "square");
    GameObject& panel = Place("Panel", board, {0.5f, 0.5f}, {0, 0}, size);
    Paint(panel, colors::panel, "panel");
    // The title leaves 120 free on both sides, which ends it exactly where the close button
    // begins: that button is centred 70 from the right edge and is 100 wide, spanning 20 to 120.
    GameObject& title = Place("Title", panel, {0.5f, 1.0f}, {0, -70}, {size.x - 240, 100});
    KeyedCaption(title, titleKey, 58, TextAnchor::MiddleCenter, colors::gold).bold = true;
    // The listener runs long after this call, so it keeps its own copy of the name instead of the
    // caller's pointer.
    const std::string boardName = name;
    MakeButton("ButtonClose", panel, {1.0f, 1.0f}, {-70, -70}, {100, 100}, "X", colors::red, 52)
        .onClick.AddListener(board, [boardName] {
            // The host is looked up at the moment of the press, and without one the press does
            // nothing.
            if (Board_UIs* host = Board_UIs::Instance.Get()) host->CloseBoard(boardName);
        });
    return panel;
}

Slider& Bar(GameObject& parent, const char* name, Vector2 anchor, Vector2 offset, Vector2 size, const Color& fill) {
    GameObject& bar = Place(name, parent, anchor, offset, size);
    Paint(bar, colors::panelDark, "menu_button").raycastTarget = false;
    // The inset of 6 leaves a dark rim around the fill, even when the bar is full.
    GameObject& area = Stretch("FillArea", bar, 6, 6, 6, 6);
    GameObject& filled = Stretch("Fill", area);
    Paint(filled, fill, "menu_button").raycastTarget = false;
    auto& slider = bar.AddComponent<Slider>();
    slider.interactable = false;
    slider.fillRect = &RectOf(filled);
    return slider;
}

}  // namespace content::menu
