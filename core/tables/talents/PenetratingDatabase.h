/*
 * Loads a list of damage ratios and shows the one for the level asked for.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class PenetratingDatabase : public TalentDatabase {
public:
    std::vector<float> ratioDamages;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Tested before indexing, so a level beyond the end of the list returns the plain base
           text. */
        if (!Holds(ratioDamages, level - 1)) return text;
        return engine::Format(text, Damage(ratioDamages[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamages", ratioDamages);
    }
};
