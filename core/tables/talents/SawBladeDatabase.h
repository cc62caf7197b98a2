/*
 * Loads one damage ratio and a list of saw counts, and shows the count at each level.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class SawBladeDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<int> countSaws;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 1 has a four-argument text with both inherited times. Other levels pass one
           argument, so level 5 shows just countSaws[4]. */
        if (level == 1) {
            if (!Holds(countSaws, 0)) return text;
            return engine::Format(text, Time(timeLoad), Count(countSaws[0]), Damage(ratioDamage), Time(timeLife));
        }
        if (!Holds(countSaws, level - 1)) return text;
        return engine::Format(text, Count(countSaws[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("countSaws", countSaws);
    }
};
