/*
 * Loads one damage ratio, a list of whole-number ratios and a list of sizes, and leaves the
 * describe text to the base.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class SawberAttackDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<int> ratioDamges;
    std::vector<float> sizes;

    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("ratioDamges", ratioDamges);
        in.Read("sizes", sizes);
    }
};
