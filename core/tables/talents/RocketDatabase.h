/*
 * Loads damage ratios, rocket counts and sizes, and fills the text of the levels that show a
 * number. Level 1 joins count and damage with the inherited load and life times. Levels 2 and 4
 * show the count, levels 5 and 6 the damage.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class RocketDatabase : public TalentDatabase {
public:
    std::vector<float> ratioDamages;
    std::vector<int> countRockets;
    std::vector<float> sizes;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 3 has no case and returns the base text unformatted, as do levels outside 1 to 6;
           sizes is loaded but not shown at any level. */
        switch (level) {
            case 1: {
                if (!(Holds(countRockets, 0) && Holds(ratioDamages, 0))) return text;
                /* The two times stand at the ends, first and fourth; swapping them would still
                   compile and print the wrong one in each place. */
                return engine::Format(text, Time(timeLoad), Count(countRockets[0]), Damage(ratioDamages[0]), Time(timeLife));
            }
            case 2: {
                if (!Holds(countRockets, 1)) return text;
                return engine::Format(text, Count(countRockets[1]));
            }
            case 4: {
                if (!Holds(countRockets, 3)) return text;
                return engine::Format(text, Count(countRockets[3]));
            }
            case 5: {
                if (!Holds(ratioDamages, 4)) return text;
                return engine::Format(text, Damage(ratioDamages[4]));
            }
            case 6: {
                if (!Holds(ratioDamages, 5)) return text;
                return engine::Format(text, Damage(ratioDamages[5]));
            }
            default:
                return text;
        }
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamages", ratioDamages);
        in.Read("countRockets", countRockets);
        in.Read("sizes", sizes);
    }
};
