/*
 * Rebuilds the whole list from SortedPieces on start and on every ListEquipmentChanged event, so a
 * change in the set of pieces is never patched into single cells here. Each pass clears the old
 * cells, makes one per piece and records it in items, which GetItem then searches.
 */
#include "menu/equipment/EquipmentInventory.h"

#include "core/events/EventDispatcher.h"
#include "core/tables/EquipmentDatabase.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/EquipmentInventoryItem.h"
#include "menu/equipment/OwnedPieces.h"
#include "menu/shell/WidgetHelpers.h"

void EquipmentInventory::Start() {
    Generate();
    EventDispatcher::AddEvent(EventID::ListEquipmentChanged, *this, [this](const std::any&) { Generate(); });
}

void EquipmentInventory::Generate() {
    equipmentItemStruct.Clear();
    const std::vector<OwnedPiece> pieces = SortedPieces();
    items.clear();
    for (const OwnedPiece& piece : pieces) {
        engine::GameObject* cell = equipmentItemStruct.GenerateObject();
        auto* item = cell ? cell->GetComponent<EquipmentInventoryItem>() : nullptr;
        if (!item) continue;
        // The list is rebuilt in place, so each cell comes last in turn and the order is the sort's.
        cell->transform().SetAsLastSibling();
        cell->name = ToName(piece.first->equipmentID) + "_" + piece.second;
        item->Setup(piece.first, piece.second);
        items.emplace_back(item);
    }
    // These follow the pieces owned, not the cells made: with none, the notice and moreInfo show
    // and the merge button hides.
    menuui::Show(noticeEquipmentEmpty, pieces.empty());
    menuui::Show(moreInfo, pieces.empty());
    menuui::Show(buttonMerge, !pieces.empty());
}

EquipmentInventoryItem* EquipmentInventory::GetItem(const EquipmentDatabase* table, const std::string& id) const {
    for (const engine::Ref<EquipmentInventoryItem>& ref : items) {
        EquipmentInventoryItem* item = ref.Get();
        // Table and id must both match. A found cell should not be held past the next Generate,
        // which clears and refills the list.
        if (item && item->database == table && item->id == id) return item;
    }
    return nullptr;
}
