#pragma once
// Raphen's and CowBoy's search: around the hero in play, as far as the weapon reaches this frame.
#include "arsenal/kit/AroundHero_FindTarget.h"

class Raphen_FindTarget : public AroundHero_FindTarget {};
