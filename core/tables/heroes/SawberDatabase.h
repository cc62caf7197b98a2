/*
 * Adds a saw count to the timed-skill hero. The base lengthens the skill's time with level, while
 * the count stays as read.
 */
#pragma once
#include "core/tables/heroes/TimedSkillHeroDatabase.h"

struct SawberData : TimedSkillHeroData<SawberData> {
    int countSawMainSkill = 0;

    void ReadFields(const TableReader& in) override {
        TimedSkillHeroData::ReadFields(in);
        in.Read("countSawMainSkill", countSawMainSkill);
    }
};

class SawberDatabase : public TimedSkillHeroDatabase<SawberData> {
public:
    SawberDatabase();

    // The saw count, the skill's damage and its time.
    std::string GetDescribeSkill(int skill) const override;
};
