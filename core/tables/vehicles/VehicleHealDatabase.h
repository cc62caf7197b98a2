/*
 * Binds the heal record to its table, with stats and text worked out per level.
 */
#pragma once
#include "core/tables/VehicleDatabase.h"

class VehicleHealDatabase : public VehicleDatabase {
public:
    VehicleHealDatabase() { data = std::make_unique<VehicleHealData>(); }

    std::unique_ptr<VehicleData> GetData(int level) const override;
    std::string GetDescribe(int level) const override;
};
