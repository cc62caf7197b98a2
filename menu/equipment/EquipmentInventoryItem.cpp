/*
 * Binds a cell to a table and an id, draws the stored piece and redraws it when an
 * EquipmentChanged event names that same pair. The handler reads the cell's current fields, so a
 * cell given another piece by Setup follows the new one.
 */
#include "menu/equipment/EquipmentInventoryItem.h"

#include "core/events/EventDispatcher.h"
#include "core/ui/Board_UIs.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/BoardEquipmentInfomation.h"
#include "menu/equipment/PieceEvents.h"
#include "menu/shell/WidgetHelpers.h"

void EquipmentInventoryItem::Start() {
    EventDispatcher::AddEvent(EventID::EquipmentChanged, *this, [this](const std::any& obj) {
        if (IsPieceEvent(obj, database, id)) Setup(database, id);
    });
}

void EquipmentInventoryItem::Setup(EquipmentDatabase* table, const std::string& pieceId) {
    database = table;
    id = pieceId;
    if (!table) return;
    const EquipmentProperty property = table->GetEquipmentProperty(id);
    look.Show(*table, property);
    // Only -1 means not worn; a piece in slot 0 gets the mark.
    menuui::Show(selectedObj, property.slotEquipped != -1);
}

void EquipmentInventoryItem::Select() {
    if (database) BoardEquipmentInfomation::Open(*database, id);
}
