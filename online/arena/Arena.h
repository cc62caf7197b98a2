#pragma once
// The arena's records in their shared database form. Every installation reads and writes these
// forms under "ArenaVer3/", so they bind: field names and order, ints and enums as numbers, the
// survival time as a time-span text, the room's opening time as the complete JSON text of a
// date-time (quotes included).
//
// What other devices wrote is not trusted: the readers below take a room's entries and results
// child by child and skip a child that does not read, whose key is no player id, or whose id
// differs from its key, so one bad record can neither empty a room nor stop its closing. Ranks
// read back are clamped to the arena's ranks and rank changes to -1, 0 or +1.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "online/arena/Arena_RankData_Room_PlayerData.h"
#include "platform/db/Value.h"

// A player's pointer into the arena: its rank and the room it is in (-1: none).
struct Arena_PlayerData {
    std::string id;
    int rank = 1;
    int room = -1;
};
ENGINE_RECORD(Arena_PlayerData, id, rank, room)

// A rank's information: the highest room number opened so far, and how many hours a room stays
// open.
struct Arena_RankData_Info {
    int lastRoom = 0;
    int duration = 24;
};
ENGINE_RECORD(Arena_RankData_Info, lastRoom, duration)

struct Arena_RankData_Room_Info {
    // The stage every player of the room plays.
    int map = 0;
    // The opening time as the JSON text of a date-time, quotes included.
    std::string timeCreatedJson;

    // Unreadable or missing text is the zero date, so such a room counts as long past.
    engine::DateTime timeCreated() const;
    void SetTimeCreated(const engine::DateTime& time);
};
ENGINE_RECORD(Arena_RankData_Room_Info, map, timeCreatedJson)

// One player's result of a closed room.
struct Arena_RankData_Room_ResultData {
    std::string id;
    int rank = 1;
    // The place in the room, 1 for the best.
    int top = 0;
    // +1, 0 or -1.
    int rankPlus = 0;
};
ENGINE_RECORD(Arena_RankData_Room_ResultData, id, rank, top, rankPlus)

struct Arena_RankData_Room {
    Arena_RankData_Room_Info info;
    std::map<std::string, Arena_RankData_Room_PlayerData> playerDatas;
    std::map<std::string, Arena_RankData_Room_ResultData> resultDatas;
    // Absent while the room is open; false once it has been closed.
    bool activate = true;

    // Room for one more player, and still open.
    bool avaiable() const;
};
ENGINE_RECORD(Arena_RankData_Room, info, playerDatas, resultDatas, activate)

struct Arena_RankData {
    Arena_RankData_Info info;
    std::map<std::string, Arena_RankData_Room> rooms;
};
ENGINE_RECORD(Arena_RankData, info, rooms)

// Reading what the database holds. Each gives none when the value is not the record's kind.
class ArenaRecords {
public:
    static std::optional<Arena_PlayerData> Pointer(const platform::db::Value& value);
    static std::optional<Arena_RankData_Info> RankInfo(const platform::db::Value& value);
    static std::optional<Arena_RankData_Room_Info> RoomInfo(const platform::db::Value& value);
    static std::optional<Arena_RankData_Room> Room(const platform::db::Value& value);
    // One entry or result stored under `key`: none unless the key is a player id and the record's
    // id equals it.
    static std::optional<Arena_RankData_Room_PlayerData> Entry(const platform::db::Value& value, std::string_view key);
    static std::optional<Arena_RankData_Room_ResultData> Result(const platform::db::Value& value, std::string_view key);

    static int ClampRank(int rank);
    static int ClampRankPlus(int rankPlus);
};
