#pragma once
// A drone's health and the stats of its stored level, taken from its table when it is set up.
#include <memory>

#include "battle/damage/Base_Data.h"
#include "core/tables/drones/DroneData.h"

class DroneDatabase;

class Drone_Data : public Base_Data {
public:
    // Set by the loader before the set-up; a table asset, never owned.
    DroneDatabase* database = nullptr;
    // Of the drone's own kind (BatData, CoronData, ...). Null before the set-up.
    std::unique_ptr<DroneData> currentData;

    Drone_Data() = default;
    Drone_Data(const Drone_Data& o) : Base_Data(o), database(o.database) {}

    void OnObjectInited() override;

    // The record as the drone's own kind, or null when it is of another one.
    template <typename T>
    const T* Stats() const {
        return dynamic_cast<const T*>(currentData.get());
    }
};
