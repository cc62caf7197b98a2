/*
 * Shows one reload percentage per level, taken from a list that ReadFields loads.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class EnergyCubeDatabase : public TalentDatabase {
public:
    std::vector<int> percentageReduceReloads;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 1 maps to entry 0. Level 0 would ask for -1, so turning it away rests on Holds. */
        if (!Holds(percentageReduceReloads, level - 1)) return text;
        return engine::Format(text, Percentage(percentageReduceReloads[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("percentageReduceReloads", percentageReduceReloads);
    }
};
