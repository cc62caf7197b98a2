/*
 * Loads damage ratios, laser counts and sizes, and fills a level's text with the count, the damage
 * or both. Level 1 shows the count, levels 2, 4 and 5 the damage, and level 6 both.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class LaserDatabase : public TalentDatabase {
public:
    std::vector<float> ratioDamages;
    std::vector<int> countLaser;
    std::vector<float> sizes;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 3 has no case, so its text comes back as the base gives it, without a pass through
           Format; sizes is loaded but not shown. */
        switch (level) {
            case 1: {
                if (!Holds(countLaser, 0)) return text;
                return engine::Format(text, Count(countLaser[0]));
            }
            case 2: {
                if (!Holds(ratioDamages, 1)) return text;
                return engine::Format(text, Damage(ratioDamages[1]));
            }
            case 4: {
                if (!Holds(ratioDamages, 3)) return text;
                return engine::Format(text, Damage(ratioDamages[3]));
            }
            case 5: {
                if (!Holds(ratioDamages, 4)) return text;
                return engine::Format(text, Damage(ratioDamages[4]));
            }
            case 6: {
                /* This level needs six entries in both lists. If either one is shorter, the whole
                   text stays unfilled rather than half filled. */
                if (!(Holds(ratioDamages, 5) && Holds(countLaser, 5))) return text;
                return engine::Format(text, Damage(ratioDamages[5]), Count(countLaser[5]));
            }
            default:
                return text;
        }
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamages", ratioDamages);
        in.Read("countLaser", countLaser);
        in.Read("sizes", sizes);
    }
};
