/*
 * Loads counts, cooldowns, life times and damage ratios for a talent whose describe text takes no
 * numbers from them.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class GroveTurrentDatabase : public TalentDatabase {
public:
    // A change to these four lists doesn't alter the describe text, which is formatted without
    // arguments; figures written in that text have to be kept in step by hand.
    std::vector<int> counTurrents;
    std::vector<float> cooldowns;
    std::vector<float> timeLifes;
    std::vector<float> ratioDamages;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        // Braces the text shows are written doubled; formatting makes them single.
        return engine::Format(text);
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("counTurrents", counTurrents);
        in.Read("cooldowns", cooldowns);
        in.Read("timeLifes", timeLifes);
        in.Read("ratioDamages", ratioDamages);
    }
};
