#pragma once
#include "core/tables/TalentDatabase.h"

class HadadAttackDatabase : public TalentDatabase {
public:
    std::vector<int> countThunders;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        // Braces the text shows are written doubled; formatting makes them single.
        return engine::Format(text);
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("countThunders", countThunders);
    }
};
