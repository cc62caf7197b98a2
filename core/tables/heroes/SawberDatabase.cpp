/*
 * Describes Sawber's main skill with three values where the shared text has one: the saws, the
 * damage and the lengthened time. Other skills keep the base's description.
 */
#include "core/tables/heroes/SawberDatabase.h"

#include "core/helpers/TextColor.h"

SawberDatabase::SawberDatabase() : TimedSkillHeroDatabase(TextColor::timeColor) {}

std::string SawberDatabase::GetDescribeSkill(int skill) const {
    if (skill != 3) return TimedSkillHeroDatabase::GetDescribeSkill(skill);
    const std::unique_ptr<HeroData> stats = GetData();
    const auto& sawber = static_cast<const SawberData&>(*stats);
    // The saw count goes in without colour.
    return engine::Format(DescribeSkillText(3), sawber.countSawMainSkill,
                          GameExtension::ToColor(sawber.damageMainSkill.value(), TextColor::damageColor),
                          GameExtension::ToColor(sawber.timeMainSkill, TextColor::timeColor));
}
