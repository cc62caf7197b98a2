/*
 * Loads one damage ratio with lists of mine counts and ranges, and fills the texts of levels 1 to
 * 6. Level 1 gives the full picture, including the inherited life time. Later texts name the count
 * at 2 and 4, the range at 3 and 5, and both at 6.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class MinesDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    std::vector<int> countMines;
    std::vector<float> ranges;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* Each case uses the level's own position in the list, not the next unused one: level 4
           reads countMines[3], so the counts of levels that don't show them still need their
           places. */
        switch (level) {
            case 1: {
                if (!(Holds(countMines, 0) && Holds(ranges, 0))) return text;
                return engine::Format(text, Count(countMines[0]), Time(timeLife), Damage(ratioDamage), Range(ranges[0]));
            }
            case 2: {
                if (!Holds(countMines, 1)) return text;
                return engine::Format(text, Count(countMines[1]));
            }
            case 3: {
                if (!Holds(ranges, 2)) return text;
                return engine::Format(text, Range(ranges[2]));
            }
            case 4: {
                if (!Holds(countMines, 3)) return text;
                return engine::Format(text, Count(countMines[3]));
            }
            case 5: {
                if (!Holds(ranges, 4)) return text;
                return engine::Format(text, Range(ranges[4]));
            }
            case 6: {
                if (!(Holds(ranges, 5) && Holds(countMines, 5))) return text;
                /* Range comes before count here, the reverse of level 1, so the arguments can't be
                   reordered without changing the text too. */
                return engine::Format(text, Range(ranges[5]), Count(countMines[5]));
            }
            default:
                return text;
        }
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("countMines", countMines);
        in.Read("ranges", ranges);
    }
};
