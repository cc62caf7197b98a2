#pragma once
// What the online endpoints (ArenaAPI, AccountAPI, GameVersion and the rest) reach the outside
// through: the database client, the player id, the network clock, reachability and the busy
// overlay. The game holds one (Game()); a test makes one per simulated device, so several
// players can share one database inside one process.
#include <functional>
#include <string>

#include "engine/sequence/Coroutine.h"
#include "engine/text/DateTime.h"

class FirebaseDatabaseManager;

// The handle of the latest request of each arena operation, for CancelAllProcess.
struct ArenaHandles {
    engine::Coroutine checkServer, postData, getData, getPlayerData, pushPlayerData, getRankInfo, getRoom,
        getRoomInfo, deactivateRoom, changeLastRoom, changeRoomInfo, pushResult, getResult;
};

struct OnlineContext {
    // The client to send through; none when there is no client object.
    std::function<FirebaseDatabaseManager*()> database;
    std::function<bool()> isOnline;
    std::function<std::string()> playerId;
    // UTC from the network clock (the device's when the time server doesn't answer).
    std::function<engine::DateTime()> utcNow;
    std::function<void(bool)> showProcess;

    ArenaHandles arena;

    // The game's own: FirebaseDatabaseManager::Instance, ServiceManager::IsOnline,
    // LocalUser.id, TimeOnline::UTCValue and GameLayout::ShowProcess.
    static OnlineContext& Game();

    FirebaseDatabaseManager* Database() const { return database ? database() : nullptr; }
    bool Online() const { return isOnline && isOnline(); }
    std::string PlayerId() const { return playerId ? playerId() : std::string(); }
    engine::DateTime UtcNow() const;
    void ShowProcess(bool show) const {
        if (showProcess) showProcess(show);
    }
};
