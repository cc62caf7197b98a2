#pragma once
// Small arena trees for the seeds of the arena tests, written as the database holds them.
#include "online/support/OnlineWorld.h"

#include <string>
#include <vector>

namespace onlinetest {

// "2026-03-01T12:00:00Z" shifted by whole hours, as a room's timeCreatedJson value (JSON-escaped).
inline std::string OpenedJson(int hoursBeforeNoon) {
    const engine::DateTime noon(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    return "\"\\\"" + noon.AddHours(-hoursBeforeNoon).ToIso() + "\\\"\"";
}

inline std::string Entry(const std::string& id, int seconds, int kills) {
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return "\"" + id + "\":{\"id\":\"" + id + "\",\"time\":\"" + time + "\",\"countKilled\":" + std::to_string(kills) + "}";
}

// Entries for players first..first+count-1, the first one best.
inline std::string Entries(int first, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + Entry(PlayerId(first + i), 3600 - i, 0);
    return out;
}

// A room opened `hoursAgo` before the world's noon, with its entries (a JSON members list).
inline std::string Room(int hoursAgo, const std::string& entries, const std::string& extra = "") {
    std::string out = "{\"info\":{\"map\":2,\"timeCreatedJson\":" + OpenedJson(hoursAgo) + "}";
    if (!entries.empty()) out += ",\"playerDatas\":{" + entries + "}";
    if (!extra.empty()) out += "," + extra;
    return out + "}";
}

inline std::string Pointer(const std::string& id, int rank, int room) {
    return "\"" + id + "\":{\"id\":\"" + id + "\",\"rank\":" + std::to_string(rank) + ",\"room\":" + std::to_string(room) + "}";
}

// The arena with one rank's info and rooms ("Room3":{...} members), and pointers.
inline std::string Arena(int rank, int lastRoom, const std::string& rooms = "", const std::string& pointers = "",
                         int duration = 24) {
    std::string out = "{\"ArenaVer3\":{\"activate\":true,\"rankDatas\":{\"Rank" + std::to_string(rank) +
                      "\":{\"info\":{\"lastRoom\":" + std::to_string(lastRoom) + ",\"duration\":" +
                      std::to_string(duration) + "}";
    if (!rooms.empty()) out += ",\"rooms\":{" + rooms + "}";
    out += "}}";
    if (!pointers.empty()) out += ",\"playerDatas\":{" + pointers + "}";
    return out + "}}";
}

}  // namespace onlinetest
