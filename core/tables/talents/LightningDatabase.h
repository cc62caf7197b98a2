/*
 * Loads a fixed damage ratio with lists of lightning counts and ranges, and shows the count at
 * each level.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class LightningDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<int> countLightnings;
    std::vector<float> ranges;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 1 introduces the talent with load time, count and damage. Other levels give just
           the count, so level 3 shows countLightnings[2]; ranges is in neither text. */
        if (level == 1) {
            if (!Holds(countLightnings, 0)) return text;
            return engine::Format(text, Time(timeLoad), Count(countLightnings[0]), Damage(ratioDamage));
        }
        if (!Holds(countLightnings, level - 1)) return text;
        return engine::Format(text, Count(countLightnings[level - 1]));
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("countLightnings", countLightnings);
        in.Read("ranges", ranges);
    }
};
