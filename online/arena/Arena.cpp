/*
 * Turns database values into arena records and forces them into the ranges the arena code relies
 * on. ArenaAPI passes what it reads through ArenaRecords, where ReadObject does the parsing and
 * each reader then clamps or refuses fields. Room builds on the single readers, child by child.
 * CompareTo sets the order used for standings and for deciding whether a new entry beats the
 * stored one.
 */
#include "online/arena/Arena.h"

#include <algorithm>

#include "core/state/JsonParse.h"
#include "online/arena/ArenaSetup.h"
#include "online/database/OnlinePath.h"
#include "platform/db/ValueJson.h"

namespace {

using platform::db::Value;

template <typename T>
std::optional<T> ReadObject(const Value& value) {
    // Tested before parsing, so a number or text stored where a record belongs gives none. An
    // object goes through its JSON text to reach the engine's record reader.
    if (!value.IsObject()) return std::nullopt;
    return engine::FromJson<T>(platform::db::CanonicalJson(value));
}

template <typename E>
E KnownOr(E value, E low, E high, E fallback) {
    // Both ends are included. An enum number outside the known values, such as one a newer app
    // wrote, becomes the fallback.
    return value < low || value > high ? fallback : value;
}

}  // namespace

// Positive means this entry is better. Survival time decides, kills only break a tie: 10 minutes
// with 5 kills beats 9 minutes with 50. Gold and level do not count.
int Arena_RankData_Room_PlayerData::CompareTo(const Arena_RankData_Room_PlayerData& other) const {
    if (time != other.time) return time < other.time ? -1 : 1;
    if (countKilled != other.countKilled) return countKilled < other.countKilled ? -1 : 1;
    return 0;
}

engine::DateTime Arena_RankData_Room_Info::timeCreated() const {
    return JsonParse::FromJson<engine::DateTime>(timeCreatedJson);
}

void Arena_RankData_Room_Info::SetTimeCreated(const engine::DateTime& time) {
    timeCreatedJson = JsonParse::ToJson(time);
}

bool Arena_RankData_Room::avaiable() const {
    return static_cast<int>(playerDatas.size()) < ArenaSetup::limit && activate;
}

int ArenaRecords::ClampRank(int rank) { return std::clamp(rank, ArenaSetup::rankMin, ArenaSetup::rankMax); }

int ArenaRecords::ClampRankPlus(int rankPlus) { return std::clamp(rankPlus, -1, 1); }

std::optional<Arena_PlayerData> ArenaRecords::Pointer(const Value& value) {
    auto pointer = ReadObject<Arena_PlayerData>(value);
    if (!pointer) return std::nullopt;
    pointer->rank = ClampRank(pointer->rank);
    // Any negative room becomes -1, the one value callers test for "no room"; a stored -7 would
    // otherwise be used as a room number.
    pointer->room = std::max(pointer->room, -1);
    return pointer;
}

std::optional<Arena_RankData_Info> ArenaRecords::RankInfo(const Value& value) {
    auto info = ReadObject<Arena_RankData_Info>(value);
    // Only lastRoom is corrected. The duration passes as stored, so the closing flow checks it for
    // itself.
    if (info) info->lastRoom = std::max(info->lastRoom, 0);
    return info;
}

std::optional<Arena_RankData_Room_Info> ArenaRecords::RoomInfo(const Value& value) {
    return ReadObject<Arena_RankData_Room_Info>(value);
}

std::optional<Arena_RankData_Room_PlayerData> ArenaRecords::Entry(const Value& value, std::string_view key) {
    if (!OnlinePath::IsPlayerId(key)) return std::nullopt;
    auto entry = ReadObject<Arena_RankData_Room_PlayerData>(value);
    // Ranking files results under the entry's id, so an id that differs from its key would put
    // them under another player.
    if (!entry || entry->id != key) return std::nullopt;
    entry->heroSelected = KnownOr(entry->heroSelected, HeroID::none, HeroID::hero11, HeroID::none);
    entry->droneSelected = KnownOr(entry->droneSelected, DroneID::none, DroneID::bat, DroneID::none);
    entry->countryCode = KnownOr(entry->countryCode, CountryCode::none, CountryCode::AX, CountryCode::none);
    entry->countKilled = std::max(entry->countKilled, 0);
    entry->goldCollected = std::max(entry->goldCollected, 0);
    entry->playerLevel = std::max(entry->playerLevel, 0);
    return entry;
}

std::optional<Arena_RankData_Room_ResultData> ArenaRecords::Result(const Value& value, std::string_view key) {
    if (!OnlinePath::IsPlayerId(key)) return std::nullopt;
    auto result = ReadObject<Arena_RankData_Room_ResultData>(value);
    if (!result || result->id != key) return std::nullopt;
    result->rank = ClampRank(result->rank);
    // A stored change of 5 becomes 1, so one result moves a player by one rank at most.
    result->rankPlus = ClampRankPlus(result->rankPlus);
    return result;
}

std::optional<Arena_RankData_Room> ArenaRecords::Room(const Value& value) {
    const platform::db::Object* node = value.AsObject();
    if (!node) return std::nullopt;
    Arena_RankData_Room room;
    // A missing or unreadable part leaves the record's default. A node without "activate"
    // therefore reads as an open room, which is how open rooms are stored.
    if (auto info = RoomInfo(value["info"])) room.info = *info;
    if (auto activate = value["activate"].AsBool()) room.activate = *activate;
    if (const auto* entries = value["playerDatas"].AsObject()) {
        for (const auto& [key, child] : *entries)
            if (auto entry = Entry(child, key)) room.playerDatas.emplace(key, std::move(*entry));
    }
    if (const auto* results = value["resultDatas"].AsObject()) {
        for (const auto& [key, child] : *results)
            if (auto result = Result(child, key)) room.resultDatas.emplace(key, std::move(*result));
    }
    return room;
}
