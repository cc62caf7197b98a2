#pragma once
// The player's cloud backup at "Backup/" + player id: the backup record with the moment it was
// taken ("LastBackup", the device's local date and time). One backup per player; each replaces
// the one before in a single write, so a failed write leaves the old backup whole.
#include <functional>
#include <string>

#include "engine/text/DateTime.h"
#include "online/database/OnlineContext.h"

class GameCloud {
public:
    static constexpr const char* packupPath = "Backup/";

    static std::string id(OnlineContext& ctx = OnlineContext::Game()) { return ctx.PlayerId(); }
    // Online, with a player id of a player id's shape.
    static bool CanUseCloud(OnlineContext& ctx = OnlineContext::Game());

    // The moment of the last backup; the empty time (0 ticks) when there is none, it does not
    // read, the read failed or the cloud cannot be used.
    static void GetLastBackup(std::function<void(engine::DateTime)> complete, OnlineContext& ctx = OnlineContext::Game());
    // Writes the local now as the last backup's moment, without an answer.
    static void PushLastBackup(OnlineContext& ctx = OnlineContext::Game());
    // The state at this moment with its date, written over the old backup; true when the write
    // succeeded.
    static void Backup(std::function<void(bool)> complete, OnlineContext& ctx = OnlineContext::Game());
    // Replaces the stored state by the backup; false, with nothing changed, when there is none,
    // it does not read as a record that may be restored, or the cloud cannot be used.
    static void Recover(std::function<void(bool)> complete, OnlineContext& ctx = OnlineContext::Game());

    // Reads the backup of `playerId` and restores it (the developers' copy of another player's
    // progress, and Recover). False, with no request, for an id of the wrong shape.
    static void RecoverFrom(const std::string& playerId, std::function<void(bool)> complete, OnlineContext& ctx);
};
