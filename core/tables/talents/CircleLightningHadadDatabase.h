/*
 * Adds one damage ratio and a list of sizes to the base talent, both filled by ReadFields.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class CircleLightningHadadDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<float> sizes;

    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("sizes", sizes);
    }
};
