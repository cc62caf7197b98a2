#include "core/tables/DroneDatabase.h"

#include "core/state/GameDatas.h"

int DroneDatabase::level() const { return GameDatas::GetLevelDrone(droneID); }
void DroneDatabase::SetLevel(int value) { GameDatas::SetLevelDrone(droneID, value); }
bool DroneDatabase::unlocked() const { return GameDatas::IsUnlockedDrone(droneID); }
void DroneDatabase::Unlock() { GameDatas::UnlockDrone(droneID); }
bool DroneDatabase::used() const { return GameDatas::droneSelected() == droneID; }
