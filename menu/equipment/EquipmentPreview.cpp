/*
 * Keeps the icon name, level text and rank index taken from a property, then draws the same
 * property through look; for a merge place it uses the property the place shows.
 */
#include "menu/equipment/EquipmentPreview.h"

#include "core/tables/EquipmentDatabase.h"
#include "engine/text/Format.h"
#include "menu/equipment/EquipmentMergePreview.h"

void EquipmentPreview::Setup(const EquipmentDatabase& table, const EquipmentProperty& property) {
    icon = table.icon;
    levelText = engine::Format("Lv. {0}", property.level);
    rankIndex = property.rank - 1;
    look.Show(table, property);
}

void EquipmentPreview::Setup(const EquipmentMergePreview& place) {
    if (place.database) Setup(*place.database, place.property);
}
