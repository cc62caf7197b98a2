/*
 * Supplies CowBoy's record type and text colour; scaling and prices come from the timed-skill
 * base.
 */
#pragma once
#include "core/helpers/TextColor.h"
#include "core/tables/heroes/TimedSkillHeroDatabase.h"

struct CowBoyData : TimedSkillHeroData<CowBoyData> {};

class CowBoyDatabase : public TimedSkillHeroDatabase<CowBoyData> {
public:
    CowBoyDatabase() : TimedSkillHeroDatabase(TextColor::damageColor) {}
};
