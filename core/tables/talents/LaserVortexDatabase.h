/*
 * Loads one laser count shared by all levels, plus lists of damage ratios, ranges and sizes. The
 * describe text picks from them by level: ranges at 3 and 5, damage at 4, and both at 1 and 6.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class LaserVortexDatabase : public TalentDatabase {
public:
    int countLaser = 0;
    std::vector<float> ratioDamages;
    std::vector<float> ranges;
    std::vector<float> sizes;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 2 and levels outside 1 to 6 take the default and return the base text unformatted.
           No case shows sizes. */
        switch (level) {
            case 1: {
                /* Only the two lists are tested; countLaser is a plain number and is there to show
                   even when the table left it at 0. */
                if (!(Holds(ranges, 0) && Holds(ratioDamages, 0))) return text;
                return engine::Format(text, Count(countLaser), Range(ranges[0]), Damage(ratioDamages[0]));
            }
            case 3: {
                if (!Holds(ranges, 2)) return text;
                return engine::Format(text, Range(ranges[2]));
            }
            case 4: {
                if (!Holds(ratioDamages, 3)) return text;
                return engine::Format(text, Damage(ratioDamages[3]));
            }
            case 5: {
                if (!Holds(ranges, 4)) return text;
                return engine::Format(text, Range(ranges[4]));
            }
            case 6: {
                if (!(Holds(ranges, 5) && Holds(ratioDamages, 5))) return text;
                /* Range goes before damage, as at level 1, but here it fills the first placeholder
                   instead of the second. */
                return engine::Format(text, Range(ranges[5]), Damage(ratioDamages[5]));
            }
            default:
                return text;
        }
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("countLaser", countLaser);
        in.Read("ratioDamages", ratioDamages);
        in.Read("ranges", ranges);
        in.Read("sizes", sizes);
    }
};
