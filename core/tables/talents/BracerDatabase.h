/*
 * Reads the time increases, one per talent level, and shows the matching one in that level's
 * description.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class BracerDatabase : public TalentDatabase {
public:
    std::vector<float> percentageTimeIncrease;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Checked before indexing, so a short list costs the number in the text, not a bad read. */
        if (!Holds(percentageTimeIncrease, level - 1)) return text;
        return engine::Format(text, Percentage(percentageTimeIncrease[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("percentageTimeIncrease", percentageTimeIncrease);
    }
};
