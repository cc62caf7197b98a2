#pragma once
// An equipment kind's table: the owned items of that kind in the store. The percentages, prices
// and describe lines come with the equipment tables themselves.
#include "core/state/GameEnums.h"
#include "core/tables/EquipmentProperty.h"

#include <string>
#include <vector>

class EquipmentDatabase {
public:
    virtual ~EquipmentDatabase() = default;

    EquipmentID equipmentID = EquipmentID::none;
    std::string equipmentName;

    // A new list on every call.
    std::vector<std::string> GetEquipments() const;
    void SetEquipments(const std::vector<std::string>& ids);
    EquipmentProperty GetEquipmentProperty(const std::string& id) const;
    // Stores the rank, then the level; the slot is UseEquipment's.
    void SetEquipmentProperty(const std::string& id, const EquipmentProperty& property);
    // -1 takes the item out of its slot.
    void UseEquipment(const std::string& id, int slot);
};
