#pragma once
// The arena protocol. For now only the entry point a stage's end calls, answering as it does
// without a connection; reading and writing the rooms comes with the arena.
#include <functional>

#include "online/arena/Arena_RankData_Room_PlayerData.h"

class ArenaAPI {
public:
    // The callback always comes, with whether the entry was posted.
    static void PostData(Arena_RankData_Room_PlayerData& entry, const std::function<void(bool)>& callback) {
        (void)entry;
        if (callback) callback(false);
    }
};
