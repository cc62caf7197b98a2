#pragma once
// Which table a vehicle object was made from: its weapon reads its level's stats through it. The
// table points its own template at itself when it hands the template out, so every copy knows.
#include "engine/object/Behaviour.h"

class VehicleDatabase;

class Vehicle_Data : public engine::Behaviour {
public:
    const VehicleDatabase* database = nullptr;
};
