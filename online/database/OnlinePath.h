#pragma once
// Outside text (ids, codes) enters a database path only here, as one checked segment: a text of
// the wrong shape gives no path, and the caller answers its local "not found" without sending
// anything.
#include <optional>
#include <string_view>

#include "platform/db/Path.h"

class OnlinePath {
public:
    // A player id: ours, 32 lower-case hex digits, or one from elsewhere, [A-Za-z0-9_-]{2,128}.
    static bool IsPlayerId(std::string_view id);
    // A gift code: [A-Za-z0-9_-]{1,64}.
    static bool IsGiftCode(std::string_view code);

    static std::optional<platform::db::Path> PlayerChild(const platform::db::Path& parent, std::string_view id);
    static std::optional<platform::db::Path> CodeChild(const platform::db::Path& parent, std::string_view code);
};
