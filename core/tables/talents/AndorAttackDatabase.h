/*
 * Andor's attack talent is the slash fan as it stands.
 */
#pragma once
#include "core/tables/talents/SlashFanTalentDatabase.h"

class AndorAttackDatabase : public SlashFanAttackDatabase {};
