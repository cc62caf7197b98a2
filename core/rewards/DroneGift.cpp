/*
 * Unlocks the drone named by droneID when the gift is used; an id without a table is logged and
 * grants nothing.
 */
#include "core/rewards/DroneGift.h"

#include "core/tables/DroneDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/log/Log.h"

void DroneGift::Use() {
    DroneDatabase* table = ResourcesData::GetDroneDatabase(droneID);
    if (!table) {
        engine::LogError("drone gift: no drone table for {}; nothing is granted", ToName(droneID));
        return;
    }
    table->Unlock();
}

void DroneGift::ReadFields(const TableReader& in) {
    Gift::ReadFields(in);
    in.Read("droneID", droneID);
}
