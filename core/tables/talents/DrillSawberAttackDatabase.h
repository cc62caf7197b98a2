/*
 * Loads a single damage ratio and a separate list of ratios, each under its own key, after the
 * base fields.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class DrillSawberAttackDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<float> ratioDamges;

    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("ratioDamges", ratioDamges);
    }
};
