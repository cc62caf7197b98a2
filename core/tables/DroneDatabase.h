#pragma once
// A drone's table: its identity, base stats and the stored progress behind it. Each drone's own
// table (core/tables/drones/) scales its stats by the stored level and writes its skill text.
#include "core/state/CodeInt.h"
#include "core/state/GameEnums.h"
#include "core/tables/NamedTemplate.h"
#include "core/tables/drones/DroneData.h"

#include <memory>
#include <span>
#include <string>

class DroneDatabase {
public:
    DroneDatabase();
    DroneDatabase(const DroneDatabase& other);
    DroneDatabase& operator=(const DroneDatabase& other);
    DroneDatabase(DroneDatabase&&) = default;
    DroneDatabase& operator=(DroneDatabase&&) = default;
    virtual ~DroneDatabase() = default;

    DroneID droneID = DroneID::none;
    std::string droneName;
    NamedTemplate source;
    // Sprite names.
    std::string icon;
    std::string largeImage;
    std::string iconSkill;
    // Never null; of the drone's own kind.
    std::unique_ptr<DroneData> data;
    // Gems.
    CodeInt priceUnlock;
    // Place in the drone list.
    int order = 0;

    // Gold to raise the drone from its current level.
    virtual int priceUpgrade() const { return 0; }
    virtual std::string nameSkill() const;
    // The skill's text with the drone's values at its level; unformatted for a drone without any.
    virtual std::string describeSkill() const;
    // A copy of data scaled by the level; the asset is never changed.
    virtual std::unique_ptr<DroneData> GetData() const;

    int level() const;
    void SetLevel(int value);
    bool unlocked() const;
    void Unlock();
    bool used() const;
    // The placeholder of a drone not yet available.
    bool commingSoon() const { return droneID == DroneID::comingSoon; }

    virtual void ReadFields(const TableReader& in);

protected:
    // The entry for the current level of a ten-level price table; the tenth for every level above.
    int PriceFrom(std::span<const int, 10> prices) const;
    std::string DescribeSkillText() const;
    // 1 + step × (level − 1), in single precision.
    float LevelFactor(float step) const;
};
