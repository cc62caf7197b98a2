#pragma once
#include "core/tables/VehicleDatabase.h"

// The freeze grows with the level; the damage does not.
class VehicleFreezeGunDatabase : public VehicleDatabase {
public:
    VehicleFreezeGunDatabase() { data = std::make_unique<VehicleFreezeData>(); }

    std::unique_ptr<VehicleData> GetData(int level) const override;
    std::string GetDescribe(int level) const override;
};
