#pragma once
// A vehicle's table: its template, base stats and stored level. Each vehicle's own table
// (core/tables/vehicles/) says which stat grows with the level and how its text reads.
#include "core/state/GameEnums.h"
#include "core/tables/NamedTemplate.h"
#include "core/tables/vehicles/VehicleData.h"

#include <memory>
#include <string>

class VehicleDatabase {
public:
    VehicleDatabase();
    VehicleDatabase(const VehicleDatabase& other);
    VehicleDatabase& operator=(const VehicleDatabase& other);
    VehicleDatabase(VehicleDatabase&&) = default;
    VehicleDatabase& operator=(VehicleDatabase&&) = default;
    virtual ~VehicleDatabase() = default;

    VehicleID vehicleID = VehicleID::none;
    // Sprite name.
    std::string largeImage;
    NamedTemplate source;
    // Never null; of the vehicle's own kind.
    std::unique_ptr<VehicleData> data;
    bool comingSoon = false;
    int levelMax = 30;

    // A copy of data scaled to the level; the asset is never changed.
    virtual std::unique_ptr<VehicleData> GetData(int level) const;
    virtual std::string GetDescribe(int level) const;

    std::unique_ptr<VehicleData> GetData() const { return GetData(level()); }
    std::string describe() const { return GetDescribe(level()); }
    // The vehicle's template, its Vehicle_Data pointed at this table first.
    engine::TemplateRef GetSource() const;

    int level() const;
    void SetLevel(int value);
    bool isMaxLevel() const { return level() >= levelMax; }
    // Gems to raise the vehicle from its current level; GetPriceUpgrade(level() + 1) is the same.
    int priceUpgrade() const { return 30 * level() + 60; }
    // Gems to reach `level`.
    static int GetPriceUpgrade(int level) { return 30 * level + 30; }

    virtual void ReadFields(const TableReader& in);

protected:
    std::string DescribeText() const;
    // (level − 1) × step + 1, in single precision.
    static float LevelFactor(int level, float step) { return static_cast<float>(level - 1) * step + 1.0f; }
    // A copy of data with one field multiplied by the factor.
    template <typename Data>
    std::unique_ptr<VehicleData> Scaled(float Data::*field, float factor) const {
        std::unique_ptr<VehicleData> stats = data->Clone();
        auto& own = static_cast<Data&>(*stats);
        own.*field = factor * (own.*field);
        return stats;
    }
    // Seconds, cut after the second decimal, in the time colour.
    static std::string TimeText(float seconds);
};
