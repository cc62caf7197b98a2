/*
 * Binds Fiden's record to the timed-skill table, which stores, scales and describes it.
 */
#pragma once
#include "core/helpers/TextColor.h"
#include "core/tables/heroes/TimedSkillHeroDatabase.h"

struct FidenData : TimedSkillHeroData<FidenData> {};

class FidenDatabase : public TimedSkillHeroDatabase<FidenData> {
public:
    FidenDatabase() : TimedSkillHeroDatabase(TextColor::damageColor) {}
};
