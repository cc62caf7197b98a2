/*
 * Loads ranges, counts and damage ratios, then fills each level's text with the figures chosen for
 * that level. Level 1 introduces all three, and each later level up to 6 shows a single one. The
 * entry used is always the level minus one, whichever list it comes from.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class EarthquakeDatabase : public TalentDatabase {
public:
    std::vector<float> ranges;
    std::vector<int> counts;
    std::vector<float> ratioDamages;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        /* The lists are read at different levels but each needs its full positions: level 4 reads
           ranges[3], so a table can't drop the ranges of levels 2 and 3 to save space. */
        switch (level) {
            case 1: {
                if (!(Holds(counts, 0) && Holds(ratioDamages, 0) && Holds(ranges, 0))) return text;
                /* Placeholders are matched by position, so the text must expect count, damage and
                   range in this order. */
                return engine::Format(text, Count(counts[0]), Damage(ratioDamages[0]), Range(ranges[0]));
            }
            case 2: {
                if (!Holds(counts, 1)) return text;
                return engine::Format(text, Count(counts[1]));
            }
            case 3: {
                if (!Holds(ratioDamages, 2)) return text;
                return engine::Format(text, Damage(ratioDamages[2]));
            }
            case 4: {
                if (!Holds(ranges, 3)) return text;
                return engine::Format(text, Range(ranges[3]));
            }
            case 5: {
                if (!Holds(counts, 4)) return text;
                return engine::Format(text, Count(counts[4]));
            }
            case 6: {
                if (!Holds(counts, 5)) return text;
                return engine::Format(text, Count(counts[5]));
            }
            default:
                return text;
        }
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ranges", ranges);
        in.Read("counts", counts);
        in.Read("ratioDamages", ratioDamages);
    }
};
