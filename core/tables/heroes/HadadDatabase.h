/*
 * Hadad adds no fields; a type of its own lets the shared table create its record.
 */
#pragma once
#include "core/helpers/TextColor.h"
#include "core/tables/heroes/TimedSkillHeroDatabase.h"

struct HadadData : TimedSkillHeroData<HadadData> {};

class HadadDatabase : public TimedSkillHeroDatabase<HadadData> {
public:
    HadadDatabase() : TimedSkillHeroDatabase(TextColor::damageColor) {}
};
