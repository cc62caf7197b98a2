/*
 * Holds the axe talent's numbers and puts them into its level texts. Levels 1, 2, 4 and 6 fill in
 * an axe count, level 1 also the damage; for other levels the base text goes out as it is.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class AxeDatabase : public TalentDatabase {
public:
    float ratioDamage = 0.0f;
    /* Level n sits at index n - 1, so levels whose text shows no count still need their place. */
    std::vector<int> countAxes;
    std::vector<float> sizeAxes;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        switch (level) {
            case 1: {
                /* A list too short leaves the text unfilled instead of reading past its end. */
                if (!Holds(countAxes, 0)) return text;
                return engine::Format(text, Count(countAxes[0]), Damage(ratioDamage));
            }
            case 2: {
                if (!Holds(countAxes, 1)) return text;
                return engine::Format(text, Count(countAxes[1]));
            }
            case 4: {
                if (!Holds(countAxes, 3)) return text;
                return engine::Format(text, Count(countAxes[3]));
            }
            case 6: {
                if (!Holds(countAxes, 5)) return text;
                return engine::Format(text, Count(countAxes[5]));
            }
            default:
                return text;
        }
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("ratioDamage", ratioDamage);
        in.Read("countAxes", countAxes);
        in.Read("sizeAxes", sizeAxes);
    }
};
