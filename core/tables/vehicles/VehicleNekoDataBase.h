/*
 * Uses the shared damage scaling and text for VehicleNekoData, unchanged.
 */
#pragma once
#include "core/tables/vehicles/DamageVehicleDatabase.h"

class VehicleNekoDataBase : public DamageVehicleDatabase<VehicleNekoData> {};
