/*
 * Loads a load time and a damage ratio for each level and writes both into that level's text.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class SlashVortexDatabase : public TalentDatabase {
public:
    std::vector<float> timeLoads;
    std::vector<float> ratioDamages;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        if (!(Holds(timeLoads, level - 1) && Holds(ratioDamages, level - 1))) return text;
        /* The time comes from this class's timeLoads list, so it can change with the level, unlike
           a single time shared by all. */
        return engine::Format(text, Time(timeLoads[level - 1]), Damage(ratioDamages[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("timeLoads", timeLoads);
        in.Read("ratioDamages", ratioDamages);
    }
};
