#pragma once
// What the offer and the wheel both draw on: the hero in play, the level no talent goes past,
// and the one-time talents they fall back on when nothing else is left.
#include <vector>

#include "core/state/GameEnums.h"

class TalentDatabase;

namespace talentpool {

inline constexpr int kTopLevel = 6;

// none outside a stage.
HeroID CurrentHero();
std::vector<TalentDatabase*> Consumables();

}  // namespace talentpool
