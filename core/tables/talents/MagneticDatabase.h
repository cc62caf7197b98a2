/*
 * Loads one damage ratio and a list of ranges, and shows the range at each level.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class MagneticDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<float> ranges;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 1 also gives damage and load time. Range is its second argument but the only one
           at later levels, so the two kinds of text number it differently. */
        if (level == 1) {
            if (!Holds(ranges, 0)) return text;
            return engine::Format(text, Damage(ratioDamage), Range(ranges[0]), Time(timeLoad));
        }
        if (!Holds(ranges, level - 1)) return text;
        return engine::Format(text, Range(ranges[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("ranges", ranges);
    }
};
