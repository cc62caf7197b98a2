/*
 * Holds the black hole talent's numbers and fills them into its level texts. Level 1 shows count,
 * range, damage and time together; later levels show the one value their text is about, the range
 * at 2 and 4, the count at 3, 5 and 6.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class BlackHoleDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    float timeImpact = 0.0f;
    /* Indexed by level minus one, like ranges: level 4 reads ranges[3], so entries can't be
       dropped for levels whose text leaves them out. */
    std::vector<int> countBlackHoles;
    std::vector<float> ranges;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        switch (level) {
            case 1: {
                /* This text needs a value from both lists; if either is short, it goes out with
                   its places unfilled. */
                if (!(Holds(countBlackHoles, 0) && Holds(ranges, 0))) return text;
                return engine::Format(text, Count(countBlackHoles[0]), Range(ranges[0]), Damage(ratioDamage), Time(timeImpact));
            }
            case 2: {
                if (!Holds(ranges, 1)) return text;
                return engine::Format(text, Range(ranges[1]));
            }
            case 3: {
                if (!Holds(countBlackHoles, 2)) return text;
                return engine::Format(text, Count(countBlackHoles[2]));
            }
            case 4: {
                if (!Holds(ranges, 3)) return text;
                return engine::Format(text, Range(ranges[3]));
            }
            case 5: {
                if (!Holds(countBlackHoles, 4)) return text;
                return engine::Format(text, Count(countBlackHoles[4]));
            }
            case 6: {
                if (!Holds(countBlackHoles, 5)) return text;
                return engine::Format(text, Count(countBlackHoles[5]));
            }
            default:
                return text;
        }
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("timeImpact", timeImpact);
        in.Read("countBlackHoles", countBlackHoles);
        in.Read("ranges", ranges);
    }
};
