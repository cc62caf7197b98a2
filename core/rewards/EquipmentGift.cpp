/*
 * Turns one equipment reward into an owned piece and into a preview cell. Both paths find the
 * table by equipmentID and describe the piece with the same property values, so what the player
 * sees is what Use grants. Without a table, Use logs and grants nothing, while GetObject still
 * returns the plain cell.
 */
#include "core/rewards/EquipmentGift.h"

#include "core/tables/EquipmentDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/EquipmentPreview.h"

void EquipmentGift::Use() {
    EquipmentDatabase* table = ResourcesData::GetEquipmentDatabase(equipmentID);
    if (!table) {
        engine::LogError("equipment gift: no equipment table for {}; nothing is granted", ToName(equipmentID));
        return;
    }
    // One id ties both calls together: the property is stored under it before the piece joins the
    // list.
    const std::string id = table->GetNewId();
    // Rank and level first: the list's event rebuilds the lists, which sort by rank.
    table->SetEquipmentProperty(id, EquipmentProperty{.rank = rank, .level = 1, .slotEquipped = -1});
    table->AddEquipment(id);
}

engine::GameObject* EquipmentGift::GetObject(engine::Transform* parent) const {
    engine::GameObject* cell = Gift::GetObject(parent);
    if (!cell) return nullptr;
    EquipmentPreview* preview = cell->GetComponentInChildren<EquipmentPreview>(true);
    const EquipmentDatabase* table = ResourcesData::GetEquipmentDatabase(equipmentID);
    // Keep these values equal to those in Use, or the preview would differ from the granted piece.
    if (preview && table) preview->Setup(*table, EquipmentProperty{.rank = rank, .level = 1, .slotEquipped = -1});
    return cell;
}

void EquipmentGift::ReadFields(const TableReader& in) {
    Gift::ReadFields(in);
    in.Read("equipmentID", equipmentID);
    in.Read("rank", rank);
}
