#pragma once
#include "engine/object/GameObject.h"

namespace content {

// One template per vehicle table ("Vehicle_MachineGun", ...), the pet wolf the dog calls up, and
// the shots, beams, fire patches and effects they use.
void RegisterVehicleTemplates();
// The stage's vehicle spawner with its parking points, on the map of that stage.
void AddVehicleParking(engine::GameObject& map, int stage, float halfWidth, float halfHeight);

}  // namespace content
