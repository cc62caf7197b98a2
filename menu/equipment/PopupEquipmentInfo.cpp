/*
 * Builds the text from the level cap for the property's rank, followed by the table's description
 * of the same property. Both use the property passed in, so a result can be described without
 * being stored.
 */
#include "menu/equipment/PopupEquipmentInfo.h"

#include "core/language/LanguageManager.h"
#include "core/tables/EquipmentDatabase.h"
#include "engine/text/Format.h"
#include "menu/shell/WidgetHelpers.h"

void PopupEquipmentInfo::Setup(const EquipmentDatabase& table, const EquipmentProperty& property) {
    menuui::SetText(nameText, table.equipmentName);
    menuui::SetText(describeText, engine::Format("{0}: {1}", language::LanguageManager::GetText("level_limited"),
                                                 EquipmentDatabase::GetLevelMax(property.rank)) +
                                      "\n" + table.GetDescribes(property, false));
}
