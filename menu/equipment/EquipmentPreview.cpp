#include "menu/equipment/EquipmentPreview.h"

#include "core/tables/EquipmentDatabase.h"
#include "engine/text/Format.h"

void EquipmentPreview::Setup(const EquipmentDatabase& table, const EquipmentProperty& property) {
    icon = table.icon;
    levelText = engine::Format("Lv. {0}", property.level);
    rankIndex = property.rank - 1;
}
