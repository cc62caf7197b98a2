#pragma once
// The stored state of one owned item of equipment.
struct EquipmentProperty {
    int rank = 1;
    int level = 1;
    // The slot it is worn in; -1 when it is not worn.
    int slotEquipped = -1;

    friend bool operator==(const EquipmentProperty&, const EquipmentProperty&) = default;
};
