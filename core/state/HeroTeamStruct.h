#pragma once
// One support hero placed around a main hero; a main hero's team is stored as a JSON list of
// these ("HeroesTeam{0}"), members by name, both numbers.
#include "core/state/GameEnums.h"
#include "engine/json/Json.h"

struct HeroTeamStruct {
    HeroID heroID = HeroID::none;
    // The 1-based place on the team circle.
    int slot = 0;

    friend bool operator==(const HeroTeamStruct&, const HeroTeamStruct&) = default;
};
ENGINE_RECORD(HeroTeamStruct, heroID, slot)
