#pragma once
// The pet dog's talent table; its describe text is the pet's slash count and size.
#include "core/tables/talents/SlashFanTalentDatabase.h"

class PetDogDataBase : public SlashFanAttackDatabase {};
