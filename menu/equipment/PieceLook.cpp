/*
 * Takes the icon from the table but level and rank from the property passed in, so a cell can show
 * values that are not stored.
 */
#include "menu/equipment/PieceLook.h"

#include "core/tables/EquipmentDatabase.h"
#include "core/visual/ImageUI.h"
#include "engine/text/Format.h"
#include "menu/shell/WidgetHelpers.h"

void PieceLook::Show(const EquipmentDatabase& table, const EquipmentProperty& property) const {
    menuui::SetIcon(icon, table.icon);
    menuui::SetText(levelText, engine::Format("Lv. {0}", property.level));
    if (ImageUI* rank = rankUI.Get()) rank->SetIndex(property.rank - 1);
}
