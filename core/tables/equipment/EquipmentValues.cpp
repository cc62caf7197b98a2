/*
 * Totals the bonuses of owned equipment across the equipment tables into current.
 */
#include "core/tables/equipment/EquipmentValues.h"

#include "core/tables/EquipmentDatabase.h"
#include "core/tables/ResourcesData.h"

void EquipmentValues::CaculateData() {
    // Summed afresh and then assigned, so a second call replaces the total instead of doubling it.
    EquipmentData sum;
    for (const EquipmentDatabase* table : ResourcesData::GetEquipmentDatabases()) {
        if (!table) continue;
        for (const std::string& id : table->GetEquipments()) sum += table->GetData(table->GetEquipmentProperty(id));
    }
    current = sum;
}
