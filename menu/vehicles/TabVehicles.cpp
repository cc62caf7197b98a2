/*
 * Builds one card per vehicle table, skipping null entries, and names each card after its vehicle
 * id before the card's VehicleItem fills itself from the table.
 */
#include "menu/vehicles/TabVehicles.h"

#include "core/tables/ResourcesData.h"
#include "core/tables/VehicleDatabase.h"
#include "menu/vehicles/VehicleItem.h"

void TabVehicles::Generate() {
    for (VehicleDatabase* table : ResourcesData::GetVehicleDatabases()) {
        if (!table) continue;
        engine::GameObject* card = vehicleStruct.GenerateObject();
        if (card) card->name = ToName(table->vehicleID);
        if (VehicleItem* item = card ? card->GetComponent<VehicleItem>() : nullptr) item->Setup(*table);
    }
}
