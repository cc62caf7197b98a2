#pragma once
// A drone's table: its identity and the stored progress behind it. The stats, prices and skill
// texts come with the drone tables themselves.
#include "core/state/GameEnums.h"

#include <string>

class DroneDatabase {
public:
    virtual ~DroneDatabase() = default;

    DroneID droneID = DroneID::none;
    std::string droneName;
    // Place in the drone list.
    int order = 0;

    int level() const;
    void SetLevel(int value);
    bool unlocked() const;
    void Unlock();
    bool used() const;
    // The placeholder of a drone not yet available.
    bool commingSoon() const { return droneID == DroneID::comingSoon; }
};
