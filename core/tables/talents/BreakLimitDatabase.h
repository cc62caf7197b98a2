/*
 * Reads how far the talent raises the health limit, and describes a level by passing that value
 * through two rounds of formatting.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class BreakLimitDatabase : public TalentDatabase {
public:
    std::vector<float> ratioIncreaseLimitHp;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        if (!Holds(ratioIncreaseLimitHp, level - 1)) return text;
        // Kept in a variable because both passes need it; the first turns doubled braces single,
        // and the second fills the place they held.
        const std::string value = Hp(ratioIncreaseLimitHp[level - 1]);
        // The text may hold the value's place again inside doubled braces.
        return engine::Format(engine::Format(text, value), value);
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioIncreaseLimitHp", ratioIncreaseLimitHp);
    }
};
