/*
 * GetData copies the table's base record and scales the copy, so the base stays unscaled for the
 * next level asked for. GetDescribe goes through GetData, which keeps the text in step with the
 * stats.
 */
#pragma once
// The vehicles whose damage grows by a tenth each level and whose text shows that damage.
#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "core/tables/VehicleDatabase.h"
#include "engine/text/Format.h"

template <typename Data>
class DamageVehicleDatabase : public VehicleDatabase {
public:
    DamageVehicleDatabase() { data = std::make_unique<Data>(); }

    std::unique_ptr<VehicleData> GetData(int level) const override {
        std::unique_ptr<VehicleData> stats = data->Clone();
        // The cast is unchecked: it relies on the constructor having put a Data in the table and
        // on Clone keeping that type.
        auto& own = static_cast<Data&>(*stats);
        own.damage = LevelFactor(level, 0.1f) * own.damage;
        return stats;
    }
    std::string GetDescribe(int level) const override {
        const std::unique_ptr<VehicleData> stats = GetData(level);
        return engine::Format(DescribeText(), DamageText(static_cast<const Data&>(*stats)));
    }

protected:
    static std::string DamageText(const Data& stats) {
        // The cast drops the fraction: a damage of 12.9 is shown as 12.
        return GameExtension::ToColor(static_cast<int>(stats.damage), TextColor::damageColor);
    }
};
