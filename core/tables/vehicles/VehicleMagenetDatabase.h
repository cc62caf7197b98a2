/*
 * Uses the shared damage scaling and text for VehicleMagnetData, unchanged.
 */
#pragma once
#include "core/tables/vehicles/DamageVehicleDatabase.h"

class VehicleMagenetDatabase : public DamageVehicleDatabase<VehicleMagnetData> {};
