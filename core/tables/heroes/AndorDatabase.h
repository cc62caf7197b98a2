/*
 * Andor is a timed-skill hero without changes; the skill-3 time is shown in the damage colour.
 */
#pragma once
#include "core/helpers/TextColor.h"
#include "core/tables/heroes/TimedSkillHeroDatabase.h"

struct AndorData : TimedSkillHeroData<AndorData> {};

class AndorDatabase : public TimedSkillHeroDatabase<AndorData> {
public:
    AndorDatabase() : TimedSkillHeroDatabase(TextColor::damageColor) {}
};
