/*
 * Bat is the shared tornado-skill drone with one more number, timeSlow, read after the shared
 * fields.
 */
#pragma once
#include "core/tables/drones/CrazeDatabase.h"

struct BatData : TornadoSkillDroneData<BatData> {
    float timeSlow = 0.0f;

    void ReadFields(const TableReader& in) override {
        TornadoSkillDroneData::ReadFields(in);
        in.Read("timeSlow", timeSlow);
    }
};

class BatDataBase : public TornadoSkillDroneDatabase<BatData> {};
