/*
 * Loads laser counts, damage ratios, ranges and sizes, while the describe text is formatted with
 * no arguments.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class KanikaVortexLaserDatabase : public TalentDatabase {
public:
    // None of the four lists feeds the describe text, so retuning them in the table leaves any
    // figures written in that text as they were.
    std::vector<int> countLaser;
    std::vector<float> ratioDamages;
    std::vector<float> ranges;
    std::vector<float> sizes;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        // Braces the text shows are written doubled; formatting makes them single.
        return engine::Format(text);
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("countLaser", countLaser);
        in.Read("ratioDamages", ratioDamages);
        in.Read("ranges", ranges);
        in.Read("sizes", sizes);
    }
};
