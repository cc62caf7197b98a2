/*
 * Draws a node from its table and the state passed in, keeping nothing between calls, so the owner
 * must call Show again after each change of state.
 */
#include "menu/upgrades/UpgradeNodeLook.h"

#include "core/tables/GeneralUpgradeDatabase.h"
#include "menu/shell/WidgetHelpers.h"

float UpgradeNodeLook::GreyOf(int state) {
    if (state == upgradestate::bought) return 0.0f;
    return state == upgradestate::next ? 0.8f : 1.0f;
}

void UpgradeNodeLook::Show(const GeneralUpgradeDatabase& table, int level, int state) const {
    menuui::SetIcon(icon, table.icon);
    const std::string value = table.GetShortDescribe(level);
    // An empty description stays empty instead of leaving a lone plus sign.
    menuui::SetText(shortDescribeText, value.empty() ? std::string() : "+" + value);
    menuui::Show(ownObj, state == upgradestate::bought);
    menuui::Show(highLightObj, state == upgradestate::next);
    for (const engine::Ref<ImageMaterial>& image : icons) menuui::SetGrey(image, GreyOf(state));
}
