/*
 * Reads the cannon's bullet counts and shows the one for the asked level in its text.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class CannonDatabase : public TalentDatabase {
public:
    std::vector<int> countBullets;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 3 needs index 2; if the list is shorter, the text is returned unfilled. */
        if (!Holds(countBullets, level - 1)) return text;
        return engine::Format(text, Count(countBullets[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("countBullets", countBullets);
    }
};
