/*
 * Reads damage ratios, shot counts and sizes from the table and puts the numbers a level's text
 * needs into it. ReadFields has to run first, since the describe text draws on the lists it fills.
 * Lists are indexed from zero, so level 4 takes entry 3.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class DrillShotDatabase : public TalentDatabase {
public:
    std::vector<float> ratioDamages;
    std::vector<int> countDrillShots;
    std::vector<float> sizes;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Level 3 and levels outside 1 to 6 reach the default and get the base text back without
           formatting; sizes never appears in a text. */
        switch (level) {
            case 1: {
                /* Both lists are tested before either is indexed, so a short list gives the raw
                   text instead of a read past its end. */
                if (!(Holds(countDrillShots, 0) && Holds(ratioDamages, 0))) return text;
                return engine::Format(text, Time(timeLoad), Count(countDrillShots[0]), Time(timeLife), Damage(ratioDamages[0]));
            }
            case 2: {
                if (!Holds(countDrillShots, 1)) return text;
                return engine::Format(text, Count(countDrillShots[1]));
            }
            case 4: {
                if (!Holds(countDrillShots, 3)) return text;
                return engine::Format(text, Count(countDrillShots[3]));
            }
            case 5: {
                if (!Holds(ratioDamages, 4)) return text;
                return engine::Format(text, Damage(ratioDamages[4]));
            }
            case 6: {
                if (!(Holds(countDrillShots, 5) && Holds(ratioDamages, 5))) return text;
                return engine::Format(text, Count(countDrillShots[5]), Damage(ratioDamages[5]));
            }
            default:
                return text;
        }
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamages", ratioDamages);
        in.Read("countDrillShots", countDrillShots);
        in.Read("sizes", sizes);
    }
};
