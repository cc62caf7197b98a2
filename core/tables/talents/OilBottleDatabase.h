/*
 * Loads one damage ratio and a list of bottle counts, and shows the count at each level.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class OilBottleDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<int> countBottles;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 1 adds load time, damage and life time around the count. Other levels pass the
           count alone: level 2 shows countBottles[1] as its only argument. */
        if (level == 1) {
            if (!Holds(countBottles, 0)) return text;
            return engine::Format(text, Time(timeLoad), Count(countBottles[0]), Damage(ratioDamage), Time(timeLife));
        }
        if (!Holds(countBottles, level - 1)) return text;
        return engine::Format(text, Count(countBottles[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("countBottles", countBottles);
    }
};
