#pragma once
// A vehicle's table: its identity and stored level. The stats, prices and texts come with the
// vehicle tables themselves.
#include "core/state/GameEnums.h"

class VehicleDatabase {
public:
    virtual ~VehicleDatabase() = default;

    VehicleID vehicleID = VehicleID::none;
    bool comingSoon = false;
    int levelMax = 30;

    int level() const;
    void SetLevel(int value);
};
