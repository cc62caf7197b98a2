/*
 * Raphen takes its stats, scaling and text from the timed-skill base, choosing just the colour.
 */
#pragma once
#include "core/helpers/TextColor.h"
#include "core/tables/heroes/TimedSkillHeroDatabase.h"

struct RaphenData : TimedSkillHeroData<RaphenData> {};

class RaphenDatabase : public TimedSkillHeroDatabase<RaphenData> {
public:
    RaphenDatabase() : TimedSkillHeroDatabase(TextColor::damageColor) {}
};
