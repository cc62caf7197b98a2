#pragma once
// The five drones ("Drone_Bat", "Drone_Craze", "Drone_Coron", "Drone_Fronzy", "Drone_Tornado",
// the names their tables give) and what they fire: the drone bullets ("BulletDrone",
// "BulletDroneBat", "BulletDroneCraze"), Coron's chained bolt ("LightningDrone", which hits on
// its animation's "TakeDamage" event, one link a beat) and Tornado's storm ("TornadoStorm").
// Every drone carries the skeleton "drone_<name>" with its "attack" and "skill" animations; the
// drawings, skeletons and the bolt's animation are in content/battle/drones.json.
namespace content {

void RegisterDroneTemplates();

}  // namespace content
