/*
 * Each set-up takes a record from the table and fills health to its maximum, telling listeners
 * only once both values are in place.
 */
#include "arsenal/drones/Drone_Data.h"

#include "core/tables/DroneDatabase.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void Drone_Data::OnObjectInited() {
    Base_Data::OnObjectInited();
    if (!database) {
        engine::LogError("drone '{}' has no table; it keeps its editor health and never attacks", gameObject().name);
        return;
    }
    // The previous record is freed here, so a pointer from Stats must not be kept across a set-up.
    currentData = database->GetData();
    maxHp = currentData->maxHp;
    hp = currentData->maxHp;
    onHpChanged.Invoke(hp, maxHp);
}
