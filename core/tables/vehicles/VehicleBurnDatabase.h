/*
 * Binds the burn record to its table, with stats and text worked out per level.
 */
#pragma once
#include "core/tables/VehicleDatabase.h"

class VehicleBurnDatabase : public VehicleDatabase {
public:
    VehicleBurnDatabase() { data = std::make_unique<VehicleBurnData>(); }

    std::unique_ptr<VehicleData> GetData(int level) const override;
    std::string GetDescribe(int level) const override;
};
