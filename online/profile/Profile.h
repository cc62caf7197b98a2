#pragma once
// The public profile: a summary of a player's progress under "Profile/" + the player id. The
// arena board publishes the player's own just before a run; the leaderboard and the profile popup
// read other players' records.
//
// A record read from the database was written by any client: Read clamps what serves as a number
// or an index (level, stage, country, list lengths), and names are shown only through ShownName.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/state/CountryCode.h"
#include "core/state/GameEnums.h"
#include "engine/json/Json.h"
#include "online/database/OnlineContext.h"

namespace platform::db {
class Value;
}

struct Profile {
    std::string playerName;
    std::string id;
    int level = 0;
    // Progress within the level, 0 to 1.
    float expRatio = 0;
    CountryCode national{};
    int stageUnlocked = 0;
    int starCollected = 0;
    int goldCollected = 0;
    int gemCollected = 0;
    // (hero, level) of every unlocked hero, in the order of the hero tables.
    std::vector<std::pair<HeroID, int>> heroes;
    // (drone, level) of every unlocked drone, in table order.
    std::vector<std::pair<DroneID, int>> drone;

    static constexpr const char* dataPath = "Profile/";
    // The name field's limit; longer names from other clients are cut to it.
    static constexpr int kNameLimit = 24;
    // More pairs than any content could hold are dropped on reading.
    static constexpr std::size_t kMaxPairs = 64;

    using DoneCallback = std::function<void(bool)>;
    using ProfileCallback = std::function<void(const std::optional<Profile>&)>;

    // The player's own, from the stored state.
    static Profile GetMine();
    void Push(DoneCallback callback, OnlineContext& ctx = OnlineContext::Game()) const;
    // Replaces the whole record under "Profile/" + id. An id too short or of the wrong shape sends
    // nothing and answers false at once.
    static void PushProfile(const Profile& profile, DoneCallback callback, OnlineContext& ctx = OnlineContext::Game());
    // Reads "Profile/" + id: none when the id is of the wrong shape (at once, nothing sent), when
    // the node is absent, the read fails, or the record does not read.
    static void GetProfile(const std::string& id, ProfileCallback callback, OnlineContext& ctx = OnlineContext::Game());

    // A stored record as the game may use it; none when it is not an object or doesn't read.
    static std::optional<Profile> Read(const platform::db::Value& value);
    // Another player's name as a label shows it (rich text off): control characters and line
    // breaks removed, cut to kNameLimit characters.
    static std::string ShownName(std::string_view name);
};
ENGINE_RECORD(Profile, playerName, id, level, expRatio, national, stageUnlocked, starCollected, goldCollected,
              gemCollected, heroes, drone)
