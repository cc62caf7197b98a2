/*
 * Uses the shared damage scaling and text for VehicleHeadDogData, unchanged.
 */
#pragma once
#include "core/tables/vehicles/DamageVehicleDatabase.h"

class VehicleHeadDogDataBase : public DamageVehicleDatabase<VehicleHeadDogData> {};
