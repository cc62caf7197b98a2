/*
 * Farious follows the timed-skill rules as they are, with the damage colour for its skill-3 time.
 */
#pragma once
#include "core/helpers/TextColor.h"
#include "core/tables/heroes/TimedSkillHeroDatabase.h"

struct FariousData : TimedSkillHeroData<FariousData> {};

class FariousDatabase : public TimedSkillHeroDatabase<FariousData> {
public:
    FariousDatabase() : TimedSkillHeroDatabase(TextColor::damageColor) {}
};
