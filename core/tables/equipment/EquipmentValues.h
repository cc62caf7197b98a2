#pragma once
// What all the player's equipment adds up to, taken once when a stage is set up: changes made
// to equipment during the stage count from the next one.
#include "core/tables/equipment/EquipmentData.h"

class EquipmentValues {
public:
    static inline EquipmentData current;

    // Every owned piece counts, worn or not.
    static void CaculateData();
};
