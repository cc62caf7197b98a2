/*
 * Builds the frame of the shop board: a header with a close button over a scrolling column of
 * three sections. Each section gets a title and a "Goods" node left without goods. The shop's
 * goods are added to these nodes later by path, so the node names here must stay in step with that
 * lookup.
 */
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuWidgets.h"
#include "core/ui/Board_UIs.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "menu/shop/BoardShop.h"

using namespace engine;

namespace content::menu {
namespace {

// The sections from the top: chests, gems, gold. Their goods are laid out by the shop's goods.
void Section(GameObject& content, const char* name, const char* key, float top, float height, const Color& tint) {
    // Place takes the centre while top is the section's upper edge, so half the height is added: a
    // top of 40 and a height of 1100 give -590.
    GameObject& section = Place(name, content, {0.5f, 1.0f}, {0, -top - height * 0.5f}, {1000, height});
    Paint(section, colors::panel, "panel").raycastTarget = false;
    GameObject& title = Place("Title", section, {0.5f, 1.0f}, {0, -60}, {900, 90});
    Paint(title, tint, "menu_button").raycastTarget = false;
    KeyedCaption(title, key, 50).bold = true;
    // The 130 at the top clears the title, whose lower edge lies at 60 + 45 = 105.
    GameObject& goods = Stretch("Goods", section, 20, 20, 20, 130);
    Paint(goods, colors::panelDark, "panel").raycastTarget = false;
}

}  // namespace

void BuildShopBoard(GameObject& boards) {
    GameObject& boardObj = Stretch("BoardShop", boards, 0, 0, 0, 0, false);
    Paint(boardObj, colors::background, "square");
    auto& shop = boardObj.AddComponent<BoardShop>();

    GameObject& header = Place("Header", boardObj, {0.5f, 1.0f}, {0, -80}, {1080, 160});
    Paint(header, colors::panelDark, "square").raycastTarget = false;
    KeyedCaption(header, "menu_shop", 64).bold = true;
    Button& close = MakeButton("ButtonClose", header, {1.0f, 0.5f}, {-80, 0}, {110, 110}, "X", colors::red, 56);
    close.onClick.AddListener(shop, [] {
        // The host is looked up at the press; without one the press does nothing.
        if (Board_UIs* host = Board_UIs::Instance.Get()) host->CloseBoard("BoardShop");
    });

    GameObject& view = Stretch("Scroll", boardObj, 0, 0, 0, 160);
    view.AddComponent<RectMask2D>();
    Paint(view, Color::clear, "square");
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // Has to cover all the sections: the last one ends at 2420 + 1140 = 3560, which leaves 40
    // below it, the same as between the sections. Changing one height moves the sections after it
    // and this total.
    const float height = 3600.0f;
    GameObject& content = Place("Content", view, {0.5f, 1.0f}, {0, 0}, {1080, height});
    // With the pivot on the top edge, the offset of 0 lines up the content's top, and not its
    // centre, with the top of the view.
    RectOf(content).SetPivot({0.5f, 1.0f});
    scroll.content = &RectOf(content);
    Section(content, "SectionChest", "menu_shop_chests", 40, 1100, colors::orange);
    Section(content, "SectionGem", "menu_shop_gems", 1180, 1200, colors::blue);
    Section(content, "SectionGold", "menu_shop_gold", 2420, 1140, colors::gold);
    shop.scrollRect = &scroll;
}

}  // namespace content::menu
