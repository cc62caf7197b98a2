#pragma once
// Grove's damage intake: nothing reaches him while his vines grow.
#include "arsenal/heroes/grove/Grove_Skill.h"
#include "arsenal/heroes/shared/SkillGuard_TakeDamage.h"

class Grove_TakeDamage : public SkillGuard_TakeDamage<Grove_Skill> {};
