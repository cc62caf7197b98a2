/*
 * Loads a list of ranges and shows the one for the level asked for.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class MagnetDatabase : public TalentDatabase {
public:
    std::vector<float> ranges;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 1 reads entry 0; a level with no entry gets the base text back unformatted. */
        if (!Holds(ranges, level - 1)) return text;
        return engine::Format(text, Range(ranges[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ranges", ranges);
    }
};
