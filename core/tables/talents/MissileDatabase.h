/*
 * Loads damage ratios and missile counts and fills the texts of levels 1 to 6 from them. Levels 1
 * and 3 show the count, levels 2, 4 and 5 the damage, and level 6 both. A level outside that range
 * gets the base text untouched.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class MissileDatabase : public TalentDatabase {
public:
    std::vector<float> ratioDamages;
    std::vector<int> counts;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* The case must agree with what the level's text talks about: both kinds of value go into
           the first placeholder, so a count put where damage belongs would still compile. */
        switch (level) {
            case 1: {
                if (!Holds(counts, 0)) return text;
                return engine::Format(text, Count(counts[0]));
            }
            case 2: {
                if (!Holds(ratioDamages, 1)) return text;
                return engine::Format(text, Damage(ratioDamages[1]));
            }
            case 3: {
                if (!Holds(counts, 2)) return text;
                return engine::Format(text, Count(counts[2]));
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
                /* Both lists have to reach entry 5, as this is the one level that reads from two
                   lists. */
                if (!(Holds(ratioDamages, 5) && Holds(counts, 5))) return text;
                return engine::Format(text, Damage(ratioDamages[5]), Count(counts[5]));
            }
            default:
                return text;
        }
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamages", ratioDamages);
        in.Read("counts", counts);
    }
};
