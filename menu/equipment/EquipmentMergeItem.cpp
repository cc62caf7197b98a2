/*
 * A cell learns what the merge board holds through EquipmentMergeChanged, whose payload is the
 * main and material places, and works out its selected and locked marks from them. Select reads
 * the lock back through usable before it hands the piece to the enclosing board, so the lock
 * object's active state decides whether a press counts.
 */
#include "menu/equipment/EquipmentMergeItem.h"

#include "core/events/EventDispatcher.h"
#include "core/tables/EquipmentDatabase.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/BoardEquipmentMerge.h"
#include "menu/equipment/EquipmentMergePreview.h"
#include "menu/equipment/PieceEvents.h"
#include "menu/shell/WidgetHelpers.h"

void EquipmentMergeItem::Start() {
    EventDispatcher::AddEvent(EventID::EquipmentChanged, *this, [this](const std::any& obj) {
        if (IsPieceEvent(obj, database, id)) Setup(database, id);
    });
    EventDispatcher::AddEvent(EventID::EquipmentMergeChanged, *this, [this](const std::any& obj) {
        // The pointer form of any_cast gives null for another type instead of throwing, so the
        // sender must post exactly this pair type to be heard.
        const auto* places = std::any_cast<std::pair<EquipmentMergePreview*, EquipmentMergePreview*>>(&obj);
        if (!database || !places || !places->first || !places->second) return;
        if (database->IsMaxRank(id)) return;
        const EquipmentMergePreview& main = *places->first;
        const EquipmentMergePreview& material = *places->second;
        menuui::Show(selectObj, main.IsMatch(database, id) || material.IsMatch(database, id));
        // An empty main place locks nothing. With a main piece of rank 2, a rank 3 piece of its
        // kind is locked, and so is a rank 2 piece of another kind.
        menuui::Show(lockObj, main.holds() && !main.CanMerge(database, id));
    });
}

void EquipmentMergeItem::Setup(EquipmentDatabase* table, const std::string& pieceId) {
    database = table;
    id = pieceId;
    if (!table) return;
    const EquipmentProperty property = table->GetEquipmentProperty(id);
    look.Show(*table, property);
    menuui::Show(maxObj, property.rank > 5);
    // The lock mark is not touched here; it keeps its state until the next EquipmentMergeChanged.
    menuui::Show(selectObj, false);
}

bool EquipmentMergeItem::usable() const {
    const engine::GameObject* lock = lockObj.Get();
    return !lock || !lock->activeSelf();
}

void EquipmentMergeItem::Select() {
    if (!database || !usable() || database->IsMaxRank(id)) return;
    if (BoardEquipmentMerge* board = gameObject().GetComponentInParent<BoardEquipmentMerge>(true)) board->AddMaterial(database, id);
}
