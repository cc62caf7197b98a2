#pragma once
// Andor's damage intake: nothing reaches him while his roll runs, from the rise to the landing.
#include "arsenal/heroes/andor/Andor_Skill.h"
#include "arsenal/heroes/shared/SkillGuard_TakeDamage.h"

class Andor_TakeDamage : public SkillGuard_TakeDamage<Andor_Skill> {};
