/*
 * Builds the vehicles page, a title above a scrolled column that starts empty, and hands
 * TabVehicles the cell template and the column where the copies belong.
 */
#include "content/menu/MenuWidgets.h"
#include "content/menu/UpgradeMenuLayout.h"
#include "engine/assets/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "menu/vehicles/TabVehicles.h"

using namespace engine;

namespace content::menu {

GameObject& BuildVehiclesTab(GameObject& pages) {
    GameObject& tabObj = Stretch("TabVehicles", pages, 0, 0, 0, 0, false);
    auto& tab = tabObj.AddComponent<TabVehicles>();
    GameObject& title = Place("Title", tabObj, {0.5f, 1.0f}, {0, -60}, {1000, 100});
    KeyedCaption(title, "menu_tab_vehicles", 60, TextAnchor::MiddleCenter, colors::gold).bold = true;

    GameObject& view = Stretch("List", tabObj, 0, 0, 0, 120);
    view.AddComponent<RectMask2D>();
    Paint(view, Color::clear, "square");
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // Ten steps of 320, the spacing of 20 included, plus 40 for the padding give 3240. The height
    // is fixed here and does not follow the number of cells.
    GameObject& content = Place("Content", view, {0.5f, 1.0f}, {0, 0}, {1080, 10 * 320.0f + 40});
    RectOf(content).SetPivot({0.5f, 1.0f});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = 20;
    column.padding = {.left = 40, .right = 40, .top = 20, .bottom = 20};
    column.childAlignment = TextAnchor::UpperCenter;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    scroll.content = &RectOf(content);
    // The template is looked up while the page is built, so VehicleItem has to be registered
    // before that.
    tab.vehicleStruct.source = Templates::Get("VehicleItem");
    tab.vehicleStruct.parent = &content.transform();
    return tabObj;
}

}  // namespace content::menu
