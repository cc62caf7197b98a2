/*
 * Holds the burn talent's numbers and describes its levels: the first introduces load time, burn
 * count and damage, and later ones show the new count.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class BurnFidenDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<int> countBurns;
    std::vector<float> ranges;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        if (level == 1) {
            if (!Holds(countBurns, 0)) return text;
            /* timeLoad comes from the base talent; the ranges are read but have no part in the
               text. */
            return engine::Format(text, Time(timeLoad), Count(countBurns[0]), Damage(ratioDamage));
        }
        if (!Holds(countBurns, level - 1)) return text;
        return engine::Format(text, Count(countBurns[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("countBurns", countBurns);
        in.Read("ranges", ranges);
    }
};
