/*
 * Reads the ultimate's damage ratio and its lists of ranges, sizes, spawn times and durations. It
 * has no describe override, so its texts come straight from the base.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class BladeUltimateDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<float> ranges;
    std::vector<float> sizes;
    std::vector<float> timeSpawns;
    std::vector<float> durations;

    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("ranges", ranges);
        in.Read("sizes", sizes);
        in.Read("timeSpawns", timeSpawns);
        in.Read("durations", durations);
    }
};
