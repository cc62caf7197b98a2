#pragma once
// The remote configuration's keys; each value's name is the key the service knows it by.
#include <cstdint>
#include <map>
#include <string>

#include "platform/config/RemoteConfig.h"

enum class RemoteConfigID : std::int32_t {
    x2_value_gem_shop = 0,
    enabled_hero_team = 1,
    reduce_speed_movement_enemy = 2,
    reduceEnemyMap1 = 3,
    value_diamond_for_level = 4,
};

inline constexpr int kRemoteConfigIDCount = 5;

std::string ToName(RemoteConfigID id);

// What the game assumes until (and unless) a fetch says otherwise.
std::map<std::string, platform::ConfigValue> RemoteConfigDefaults();
