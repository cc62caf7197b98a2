/*
 * Builds one named entry for each non-null drone table at start, hands it the table through Setup,
 * and later finds entries by drone id.
 */
#include "menu/drones/DroneInventory.h"

#include "core/tables/DroneDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "menu/drones/DroneInventoryItem.h"

void DroneInventory::Start() {
    items.clear();
    if (!droneInventoryItemSource || !droneInventoryItemParent) {
        engine::LogWarning("DroneInventory: no entry template or no place for the entries; the drone list stays empty");
        return;
    }
    for (DroneDatabase* table : ResourcesData::GetDroneDatabases()) {
        if (!table) continue;
        engine::GameObject& entry = engine::Instantiate(droneInventoryItemSource, droneInventoryItemParent.Get());
        entry.name = ToName(table->droneID);
        if (auto* item = entry.GetComponent<DroneInventoryItem>()) {
            item->Setup(*table);
            // An entry without the component stays in the scene, but GetItem can't find it.
            items.emplace_back(item);
        }
    }
}

DroneInventoryItem* DroneInventory::GetItem(DroneID id) const {
    for (const engine::Ref<DroneInventoryItem>& ref : items) {
        DroneInventoryItem* item = ref.Get();
        // An entry can be gone or have no table yet, so both pointers are tested before the id is
        // read.
        if (item && item->database && item->database->droneID == id) return item;
    }
    return nullptr;
}
