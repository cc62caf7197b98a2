#pragma once
// The talents that fan out slashes: their texts show the level's slash count and size.
#include "core/tables/TalentDatabase.h"

class SlashFanTalentDatabase : public TalentDatabase {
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

// The slash fans that are a fighter's attack: how hard, how wide and how far they reach.
class SlashFanAttackDatabase : public SlashFanTalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<int> degreeChainSaw;
    std::vector<float> ranges;

    void ReadFields(const TableReader& in) override {
        SlashFanTalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("degreeChainSaw", degreeChainSaw);
        in.Read("ranges", ranges);
    }
};
