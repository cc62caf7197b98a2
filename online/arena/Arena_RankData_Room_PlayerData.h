#pragma once
// One player's entry in an arena room. For now the fields a stage's end fills; the ordering and
// the stored JSON form come with the arena records.
#include <string>

#include "core/state/CountryCode.h"
#include "core/state/GameEnums.h"
#include "engine/text/TimeSpan.h"

struct Arena_RankData_Room_PlayerData {
    std::string id;
    std::string playerName;
    int playerLevel = 0;
    CountryCode countryCode{};
    HeroID heroSelected = HeroID::none;
    DroneID droneSelected = DroneID::none;
    // How long the player survived.
    engine::TimeSpan time;
    int countKilled = 0;
    int goldCollected = 0;
};
