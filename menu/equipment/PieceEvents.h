#pragma once
// Whether an EquipmentChanged event is about the given piece.
#include <any>
#include <string>
#include <utility>

#include "core/tables/EquipmentDatabase.h"

inline bool IsPieceEvent(const std::any& obj, const EquipmentDatabase* table, const std::string& id) {
    const auto* piece = std::any_cast<std::pair<EquipmentID, std::string>>(&obj);
    return table && piece && piece->first == table->equipmentID && piece->second == id;
}
