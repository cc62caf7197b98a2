/*
 * A place keeps its own copy of the piece's property beside the table and id, and that copy may be
 * overwritten to show values that are not stored. IsMatch looks at identity alone, while CanMerge
 * sets the other piece's stored rank against the copy.
 */
#include "menu/equipment/EquipmentMergePreview.h"

#include "core/tables/EquipmentDatabase.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/BoardEquipmentMerge.h"
#include "menu/shell/WidgetHelpers.h"

void EquipmentMergePreview::Awake() { board = gameObject().GetComponentInParent<BoardEquipmentMerge>(true); }

void EquipmentMergePreview::Setup(EquipmentDatabase* table, const std::string& pieceId) {
    database = table;
    id = table ? pieceId : std::string();
    property = table ? table->GetEquipmentProperty(id) : EquipmentProperty{};
    if (table) look.Show(*table, property);
    menuui::Show(activeObj, table != nullptr);
}

// Table and id stay as they are, so the place must already have been given a piece, or nothing is
// drawn.
void EquipmentMergePreview::Setup(const EquipmentProperty& shown) {
    property = shown;
    if (database) look.Show(*database, property);
}

bool EquipmentMergePreview::IsMatch(const EquipmentDatabase* table, const std::string& pieceId) const {
    return database && database == table && id == pieceId;
}

// The held piece itself passes too while its stored rank is the one shown.
bool EquipmentMergePreview::CanMerge(const EquipmentDatabase* table, const std::string& pieceId) const {
    return database && database == table && table->GetEquipmentProperty(pieceId).rank == property.rank;
}

void EquipmentMergePreview::Select() {
    if (BoardEquipmentMerge* merge = board.Get()) merge->Remove(*this);
}
