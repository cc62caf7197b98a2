/*
 * Loads a list of crit damage percentages and writes the level's own entry into its text.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class PercentageCritDatabase : public TalentDatabase {
public:
    std::vector<float> percentageDamageCritIncrease;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 2 uses entry 1. A level Holds turns down keeps the base text, with no number put
           in. */
        if (!Holds(percentageDamageCritIncrease, level - 1)) return text;
        return engine::Format(text, Percentage(percentageDamageCritIncrease[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("percentageDamageCritIncrease", percentageDamageCritIncrease);
    }
};
