/*
 * Reads the experience bonuses and puts the one for the asked level into the talent's text.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class BoosterExpDatabase : public TalentDatabase {
public:
    std::vector<float> percentageExpsIncrease;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 1 uses index 0; a level past the list gets the text unfilled. */
        if (!Holds(percentageExpsIncrease, level - 1)) return text;
        return engine::Format(text, Percentage(percentageExpsIncrease[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("percentageExpsIncrease", percentageExpsIncrease);
    }
};
