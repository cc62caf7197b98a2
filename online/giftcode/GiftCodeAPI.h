#pragma once
// Gift codes in the hosted database. A code enters a path only when it has a gift code's shape;
// anything else is answered at once as "no such code", unsent, since "/" or ".." would read
// other nodes.
#include <functional>
#include <optional>
#include <string>

#include "online/database/OnlineContext.h"
#include "online/giftcode/GiftCode.h"

class GiftCodeAPI {
public:
    static constexpr const char* path = "GiftCode/";

    // The code's record; none when the code is empty or of the wrong shape (at once), absent,
    // unreadable, or the read failed.
    static void Get(const std::string& codeId, std::function<void(std::optional<GiftCode>)> complete,
                    OnlineContext& ctx = OnlineContext::Game());
    // Writes the claim of `id` into the code's record; true when the write succeeded.
    static void InsertId(const std::string& codeId, const std::string& id, std::function<void(bool)> complete,
                         OnlineContext& ctx = OnlineContext::Game());
    // Writes the whole record under its codeId. The operators' tool: nothing in the game calls it,
    // and the database's rules refuse it from a player's device.
    static void Push(const GiftCode& record, std::function<void(bool)> callback,
                     OnlineContext& ctx = OnlineContext::Game());
};
