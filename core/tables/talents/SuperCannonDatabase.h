/*
 * Loads one damage ratio with lists of ranges and rocket counts, and shows count and range at each
 * level.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class SuperCannonDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<float> ranges;
    std::vector<int> countRockets;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 1 also shows load time and damage. That moves count and range to the second and
           fourth arguments; at other levels they are first and second. */
        if (level == 1) {
            if (!(Holds(countRockets, 0) && Holds(ranges, 0))) return text;
            return engine::Format(text, Time(timeLoad), Count(countRockets[0]), Damage(ratioDamage), Range(ranges[0]));
        }
        /* Level 2 needs entry 1 in both lists, or the text stays unformatted. */
        if (!(Holds(countRockets, level - 1) && Holds(ranges, level - 1))) return text;
        return engine::Format(text, Count(countRockets[level - 1]), Range(ranges[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("ranges", ranges);
        in.Read("countRockets", countRockets);
    }
};
