#pragma once
#include "core/tables/VehicleDatabase.h"

// The shield lasts longer each level; how often it comes never changes.
class VehicleShieldDatabase : public VehicleDatabase {
public:
    VehicleShieldDatabase() { data = std::make_unique<VehicleShieldData>(); }

    std::unique_ptr<VehicleData> GetData(int level) const override;
    std::string GetDescribe(int level) const override;
};
