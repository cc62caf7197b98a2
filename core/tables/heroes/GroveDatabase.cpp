/*
 * Adds Grove's damage ratio to the main skill, whose time the base has already lengthened, and
 * shows both in the skill-3 text.
 */
#include "core/tables/heroes/GroveDatabase.h"

#include "engine/math/Mathf.h"

std::unique_ptr<HeroData> GroveDatabase::GetData() const {
    std::unique_ptr<HeroData> stats = TimedSkillHeroDatabase::GetData();
    // Replaces the ratio read from the table instead of multiplying it; level 9 still keeps the
    // read one.
    if (GetLevelSkill(3) > 9) static_cast<GroveData&>(*stats).ratioDamge = 1.5f;
    return stats;
}

std::string GroveDatabase::GetDescribeSkill(int skill) const {
    if (skill != 3) return TimedSkillHeroDatabase::GetDescribeSkill(skill);
    const std::unique_ptr<HeroData> stats = GetData();
    const auto& grove = static_cast<const GroveData&>(*stats);
    // A ratio of 1.5 is shown as 150.
    return engine::Format(DescribeSkillText(3), GameExtension::ToColor(grove.timeMainSkill, TextColor::timeColor),
                          GameExtension::ToColor(engine::Mathf::RoundToInt(grove.ratioDamge * 100.0f),
                                                 TextColor::percentageColor));
}
