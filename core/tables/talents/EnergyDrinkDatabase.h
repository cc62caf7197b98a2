/*
 * Pairs a heal percentage with a reload time for each level and writes both into that level's
 * text.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class EnergyDrinkDatabase : public TalentDatabase {
public:
    std::vector<float> percentageHeals;
    std::vector<float> timeReloads;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Both lists must reach the level; if just one is short, neither number is filled in and
           the raw text is returned. */
        if (!(Holds(percentageHeals, level - 1) && Holds(timeReloads, level - 1))) return text;
        return engine::Format(text, Percentage(percentageHeals[level - 1]), Time(timeReloads[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("percentageHeals", percentageHeals);
        in.Read("timeReloads", timeReloads);
    }
};
