/*
 * Uses the shared damage scaling and text for VehicleMachineGunData, unchanged.
 */
#pragma once
#include "core/tables/vehicles/DamageVehicleDatabase.h"

class VehicleMachineGunDatabase : public DamageVehicleDatabase<VehicleMachineGunData> {};
