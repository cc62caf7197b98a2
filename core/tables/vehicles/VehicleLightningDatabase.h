/*
 * Keeps the shared damage scaling but replaces the text, since the base passes the damage alone.
 */
#pragma once
#include "core/tables/vehicles/DamageVehicleDatabase.h"

class VehicleLightningDatabase : public DamageVehicleDatabase<VehicleLightningData> {
public:
    // Damage and the time between strikes.
    std::string GetDescribe(int level) const override {
        const std::unique_ptr<VehicleData> stats = GetData(level);
        const auto& own = static_cast<const VehicleLightningData&>(*stats);
        // Damage is argument 0 and the time argument 1; the time comes straight from the record,
        // unscaled.
        return engine::Format(DescribeText(), DamageText(own),
                              TimeText(own.timeAttack));
    }
};
