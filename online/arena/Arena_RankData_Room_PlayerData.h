#pragma once
// One player's entry in an arena room, as every installation writes and reads it.
#include <string>

#include "core/state/CountryCode.h"
#include "core/state/GameEnums.h"
#include "engine/json/Json.h"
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

    // The longer time is the better entry; equal times go by kills; equal time and kills are
    // equal. Negative: this one is worse than `other`.
    int CompareTo(const Arena_RankData_Room_PlayerData& other) const;
};
ENGINE_RECORD(Arena_RankData_Room_PlayerData, id, playerName, playerLevel, countryCode, heroSelected, droneSelected,
              time, countKilled, goldCollected)
