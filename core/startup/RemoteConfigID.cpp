/*
 * Maps configuration ids to service keys and supplies the default values under those same keys. A
 * new id needs an enumerator, a case in ToName and an entry in the defaults.
 */
#include "core/startup/RemoteConfigID.h"

std::string ToName(RemoteConfigID id) {
    switch (id) {
        case RemoteConfigID::x2_value_gem_shop: return "x2_value_gem_shop";
        case RemoteConfigID::enabled_hero_team: return "enabled_hero_team";
        case RemoteConfigID::reduce_speed_movement_enemy: return "reduce_speed_movement_enemy";
        case RemoteConfigID::reduceEnemyMap1: return "reduceEnemyMap1";
        case RemoteConfigID::value_diamond_for_level: return "value_diamond_for_level";
    }
    // An id without a case becomes its number, so 7 gives "7", which matches no default.
    return std::to_string(static_cast<int>(id));
}

std::map<std::string, platform::ConfigValue> RemoteConfigDefaults() {
    return {
        {ToName(RemoteConfigID::x2_value_gem_shop), true},
        {ToName(RemoteConfigID::enabled_hero_team), false},
        {ToName(RemoteConfigID::reduce_speed_movement_enemy), false},
        {ToName(RemoteConfigID::reduceEnemyMap1), false},
        {ToName(RemoteConfigID::value_diamond_for_level), std::int64_t{2}},
    };
}
