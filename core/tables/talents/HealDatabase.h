/*
 * Keeps one heal ratio for all levels and puts it into the text of whichever level is asked for.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class HealDatabase : public TalentDatabase {
public:
    float ratioHealWithMaxHp = 0.0f;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* A single value has no index to check, so no Holds guard is needed. */
        return engine::Format(text, Hp(ratioHealWithMaxHp));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioHealWithMaxHp", ratioHealWithMaxHp);
    }
};
