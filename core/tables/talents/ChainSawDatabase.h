#pragma once
#include "core/tables/TalentDatabase.h"

class ChainSawDatabase : public TalentDatabase {
public:
    std::vector<int> countSlashs;
    std::vector<float> sizes;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        if (!(Holds(countSlashs, level - 1) && Holds(sizes, level - 1))) return text;
        return engine::Format(text, HpCount(countSlashs[level - 1]), Speed(sizes[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("countSlashs", countSlashs);
        in.Read("sizes", sizes);
    }
};
