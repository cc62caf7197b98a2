#pragma once
// The summon's search: accepted targets within `Range` of the summon, one taken at random.
#include "arsenal/kit/Magnetic_FindTarget.h"

class VoBeo_FindTarget : public Magnetic_FindTarget {};
