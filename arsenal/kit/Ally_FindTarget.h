#pragma once
// A stationary ally's search: accepted targets within `Range` of the ally.
#include "arsenal/kit/Magnetic_FindTarget.h"

class Ally_FindTarget : public Magnetic_FindTarget {};
