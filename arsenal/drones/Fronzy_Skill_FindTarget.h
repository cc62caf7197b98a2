#pragma once
// The search of Fronzy's freezing ring: accepted targets within the ring's current radius of the
// drone. A finder apart from the basic attack's, so the ring never bounds the basic attack.
#include "arsenal/kit/Magnetic_FindTarget.h"

class Fronzy_Skill_FindTarget : public Magnetic_FindTarget {};
