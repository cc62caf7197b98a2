#pragma once
// A drone's stats record; each drone's table holds the kind of its own drone.
#include "core/tables/BaseData.h"

struct DroneData : ClonedAs<DroneData, BaseData> {
    // Seconds between attacks.
    float timeAttack = 0.0f;
    float range = 0.0f;
    int maxSkill = 0;
    // Seconds.
    float timeLoadSkill = 0.0f;

    void ReadFields(const TableReader& in) override {
        BaseData::ReadFields(in);
        in.Read("timeAttack", timeAttack);
        in.Read("range", range);
        in.Read("maxSkill", maxSkill);
        in.Read("timeLoadSkill", timeLoadSkill);
    }
};
