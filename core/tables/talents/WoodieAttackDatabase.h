/*
 * Loads explosion damage and range ratios; the describe text is formatted without them.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class WoodieAttackDatabase : public TalentDatabase {
public:
    // Changing either list leaves the describe text alone, so numbers written there must be
    // updated separately.
    std::vector<float> ratioDamageExplosive;
    std::vector<float> ratioRangeExplosive;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        // Braces the text shows are written doubled; formatting makes them single.
        return engine::Format(text);
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamageExplosive", ratioDamageExplosive);
        in.Read("ratioRangeExplosive", ratioRangeExplosive);
    }
};
