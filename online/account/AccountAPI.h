#pragma once
// The ban list the operators keep at "PlayerBanned/": player id to true. Only true bans; an entry
// that is false, not a bool, or under a key that is no player id is passed over.
#include <functional>
#include <string>
#include <vector>

#include "online/database/OnlineContext.h"

class AccountAPI {
public:
    static constexpr const char* path = "PlayerBanned/";

    // The banned ids in the map's order; empty when the list is absent, unreadable or offline.
    static void GetListBanned(std::function<void(std::vector<std::string>)> callback,
                              OnlineContext& ctx = OnlineContext::Game());
    // The stored flag; false when absent, offline or for an id of the wrong shape.
    static void IsBanned(const std::string& id, std::function<void(bool)> callback,
                         OnlineContext& ctx = OnlineContext::Game());
    // Writes true under the id. Nothing in the game calls it, and the database's rules keep the
    // list to the operators, so from a player's device the write is refused.
    static void Ban(const std::string& id, OnlineContext& ctx = OnlineContext::Game());
};
