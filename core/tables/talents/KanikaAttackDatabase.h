/*
 * Loads a list of damage ratios and a list of sizes; the describe text stays the base one.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class KanikaAttackDatabase : public TalentDatabase {
public:
    std::vector<float> ratioDamges;
    std::vector<float> sizes;

    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamges", ratioDamges);
        in.Read("sizes", sizes);
    }
};
