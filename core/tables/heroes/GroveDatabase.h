#pragma once
#include "core/helpers/TextColor.h"
#include "core/tables/heroes/TimedSkillHeroDatabase.h"

struct GroveData : TimedSkillHeroData<GroveData> {
    float ratioDamge = 0.0f;

    void ReadFields(const TableReader& in) override {
        TimedSkillHeroData::ReadFields(in);
        in.Read("ratioDamge", ratioDamge);
    }
};

class GroveDatabase : public TimedSkillHeroDatabase<GroveData> {
public:
    GroveDatabase() : TimedSkillHeroDatabase(TextColor::timeColor) {}

    // From skill-3 level 10 the skill hits at one and a half times.
    std::unique_ptr<HeroData> GetData() const override;
    std::string GetDescribeSkill(int skill) const override;
};
