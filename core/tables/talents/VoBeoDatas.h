#pragma once
#include "core/tables/TalentDatabase.h"

class VoBeoDatas : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    float ratioDamageApear = 0.0f;
    std::vector<int> degreeChainSaw;
    std::vector<int> countSlashs;
    std::vector<float> sizes;
    std::vector<float> ranges;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        if (!(Holds(countSlashs, level - 1) && Holds(sizes, level - 1))) return text;
        return engine::Format(text, HpCount(countSlashs[level - 1]), Speed(sizes[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("ratioDamageApear", ratioDamageApear);
        in.Read("degreeChainSaw", degreeChainSaw);
        in.Read("countSlashs", countSlashs);
        in.Read("sizes", sizes);
        in.Read("ranges", ranges);
    }
};
