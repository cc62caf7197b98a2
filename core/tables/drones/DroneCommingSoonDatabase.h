#pragma once
// The place of a drone not yet available: free, unscaled, its text unformatted.
#include "core/tables/DroneDatabase.h"

class DroneCommingSoonDatabase : public DroneDatabase {
public:
    DroneCommingSoonDatabase() { droneID = DroneID::comingSoon; }

    int priceUpgrade() const override { return 0; }
};
