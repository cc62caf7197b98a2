#include "core/tables/VehicleDatabase.h"

#include "core/state/GameDatas.h"

int VehicleDatabase::level() const { return GameDatas::GetLevelVehicle(vehicleID); }
void VehicleDatabase::SetLevel(int value) { GameDatas::SetLevelVehicle(vehicleID, value); }
