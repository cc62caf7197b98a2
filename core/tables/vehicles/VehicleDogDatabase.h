/*
 * Uses the shared damage scaling and text for VehicleDogData, unchanged.
 */
#pragma once
#include "core/tables/vehicles/DamageVehicleDatabase.h"

class VehicleDogDatabase : public DamageVehicleDatabase<VehicleDogData> {};
