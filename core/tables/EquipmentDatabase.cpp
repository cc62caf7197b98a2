#include "core/tables/EquipmentDatabase.h"

#include "core/state/GameDatas.h"

std::vector<std::string> EquipmentDatabase::GetEquipments() const { return GameDatas::GetEquipments(equipmentID); }

void EquipmentDatabase::SetEquipments(const std::vector<std::string>& ids) {
    GameDatas::SetEquipments(equipmentID, ids);
}

EquipmentProperty EquipmentDatabase::GetEquipmentProperty(const std::string& id) const {
    return EquipmentProperty{.rank = GameDatas::GetRankEquipment(equipmentID, id),
                             .level = GameDatas::GetLevelEquipment(equipmentID, id),
                             .slotEquipped = GameDatas::GetUsedEquipment(equipmentID, id)};
}

void EquipmentDatabase::SetEquipmentProperty(const std::string& id, const EquipmentProperty& property) {
    GameDatas::SetRankEquipment(equipmentID, id, property.rank);
    GameDatas::SetLevelEquipment(equipmentID, id, property.level);
}

void EquipmentDatabase::UseEquipment(const std::string& id, int slot) { GameDatas::SetUsedEquipment(equipmentID, id, slot); }
