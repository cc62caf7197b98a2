/*
 * Holds the piece of one slot and is busy exactly when it was given a table.
 * EquipmentSlotPreview::FindSlot relies on that flag to tell free slots from filled ones.
 */
#include "menu/equipment/EquipmentSlotItem.h"

#include "core/tables/EquipmentDatabase.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/BoardEquipmentInfomation.h"
#include "menu/shell/WidgetHelpers.h"

void EquipmentSlotItem::Setup(EquipmentDatabase* table, const std::string& pieceId) {
    database = table;
    id = pieceId;
    busy = table != nullptr;
    if (table) look.Show(*table, table->GetEquipmentProperty(id));
    menuui::Show(activeObj, busy);
}

void EquipmentSlotItem::Select() {
    if (database) BoardEquipmentInfomation::Open(*database, id);
}
