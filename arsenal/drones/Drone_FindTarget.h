#pragma once
// A drone's search: accepted targets within `Range` of the drone itself, not of the hero it
// follows.
#include "arsenal/kit/Magnetic_FindTarget.h"

class Drone_FindTarget : public Magnetic_FindTarget {};
