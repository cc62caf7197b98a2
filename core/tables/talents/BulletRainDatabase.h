/*
 * Reads the bullet rain's damage ratio, sizes and durations; the description is left to the base
 * talent.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class BulletRainDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<float> sizes;
    std::vector<float> durations;

    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("sizes", sizes);
        in.Read("durations", durations);
    }
};
